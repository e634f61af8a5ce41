"""Literature passages for the third year of secondary school: from Manzoni and Leopardi to Montale."""

from brani_cantastorie import Brano, D

FILE = "BraniLetteraturaIII.txt"
PAROLE = (250, 400)

BRANI = [
    Brano(
        "Alessandro Manzoni e I promessi sposi",
        """
        Alessandro Manzoni nacque a Milano nel 1785. Sua madre, Giulia, era figlia di Cesare Beccaria, il
        giurista illuminista che aveva scritto contro la tortura e la pena di morte. Da giovane Manzoni visse
        a lungo a Parigi, dove frequentò filosofi e scrittori. Nel 1808 sposò Enrichetta Blondel e, pochi
        anni dopo, si convertì con lei al cattolicesimo: da allora la fede fu al centro della sua vita e
        della sua opera. Scrisse gli Inni sacri, due tragedie, Il conte di Carmagnola e Adelchi, e alcune odi;
        la più famosa, Il cinque maggio, fu composta di getto nel 1821, alla notizia della morte di Napoleone
        a Sant'Elena. Il suo capolavoro è I promessi sposi, il primo grande romanzo storico italiano. Manzoni
        ne scrisse una prima versione tra il 1821 e il 1823, con il titolo Fermo e Lucia; la pubblicò
        rielaborata nel 1827; poi andò a Firenze per studiare la lingua parlata dai fiorentini colti e
        riscrisse il romanzo, che uscì nella forma definitiva tra il 1840 e il 1842. La storia è ambientata
        in Lombardia tra il 1628 e il 1630, sotto la dominazione spagnola. Renzo e Lucia, due giovani
        operai di un paese sul lago di Como, stanno per sposarsi, ma il prepotente don Rodrigo, che si è
        invaghito di Lucia, manda due bravi a minacciare il curato, don Abbondio, perché non celebri le nozze.
        Il curato, pauroso, obbedisce. Inizia così per i due una lunga serie di peripezie: la fuga dal paese
        con l'aiuto di fra Cristoforo, Lucia nascosta nel convento di Monza e poi rapita dall'Innominato,
        Renzo coinvolto a Milano nella rivolta del pane. Le vicende dei due poveri si intrecciano con la
        grande storia: la carestia, la guerra, la peste. Alla fine l'Innominato si converte dopo una notte di
        angoscia, don Rodrigo muore di peste e Renzo e Lucia possono finalmente sposarsi. Nel romanzo la
        Provvidenza guida di nascosto la vita degli umili. Manzoni morì a Milano nel 1873, e per l'anniversario
        della sua morte Giuseppe Verdi compose la Messa da Requiem.
        """,
        [
            D("Chi era il nonno materno di Manzoni?", "Cesare Beccaria", "Pietro Verri", "Giuseppe Parini"),
            D("In quale occasione fu scritta l'ode Il cinque maggio?", "Alla notizia della morte di Napoleone",
              "Per la nascita del figlio", "Per la conversione dell'autore"),
            D("Quale fu il primo titolo dei Promessi sposi?", "Fermo e Lucia", "Renzo e Lucia",
              "Storia della colonna infame"),
            D("Perché Manzoni andò a Firenze?", "Per studiare la lingua dei fiorentini colti",
              "Per insegnare letteratura all'università", "Per sfuggire alla peste di Milano"),
            D("In quale periodo è ambientato il romanzo?", "Tra il 1628 e il 1630", "Tra il 1815 e il 1821",
              "Nel Trecento"),
            D("Perché don Abbondio non celebra le nozze?", "È minacciato dai bravi di don Rodrigo",
              "Lucia ha cambiato idea all'ultimo", "Renzo non ha i documenti in regola"),
            D("Chi rapisce Lucia?", "L'Innominato", "Don Rodrigo in persona", "Fra Cristoforo"),
            D("Che cosa guida la vita degli umili nel romanzo?", "La Provvidenza", "Il caso", "La ricchezza"),
        ],
    ),
    Brano(
        "Giacomo Leopardi",
        """
        Giacomo Leopardi nacque nel 1798 a Recanati, un piccolo paese delle Marche che allora faceva parte
        dello Stato della Chiesa. Il padre, il conte Monaldo, possedeva una biblioteca ricchissima, e lì il
        ragazzo trascorse anni di studio accanito, quasi senza riposo: imparò da solo il greco e l'ebraico,
        tradusse autori antichi e scrisse opere erudite. Quello sforzo, però, gli rovinò la salute, e per
        tutta la vita soffrì di disturbi alla vista e di una grave deformazione della schiena. Recanati gli
        sembrava una prigione; sognava il mondo, la gloria, l'amore. Nel 1819 scrisse L'infinito, una
        breve poesia in cui racconta di sedere su un colle, davanti a una siepe che gli nasconde l'orizzonte:
        proprio perché non vede oltre, la sua immaginazione crea spazi senza fine e silenzi profondissimi,
        e il poeta si abbandona dolcemente in quel mare di pensieri. Nelle Operette morali, dialoghi e
        racconti in prosa, espose la sua filosofia. In uno di essi un islandese, che ha girato il mondo per
        fuggire le sofferenze, incontra la Natura e scopre che lei non si cura affatto della felicità degli
        uomini. Leopardi arrivò a pensare che la natura sia come una matrigna: fa nascere gli uomini con il
        desiderio di essere felici, ma non permette loro di esserlo. Nei Canti, la raccolta delle sue poesie,
        ci sono testi famosissimi. In A Silvia ricorda una ragazza di Recanati morta giovane, e con lei le
        speranze della giovinezza. Nel Sabato del villaggio descrive la gente del paese che prepara la festa
        e conclude che la gioia più grande è l'attesa, non il giorno di festa. Lasciata finalmente Recanati,
        visse a Roma, a Milano, a Firenze e a Pisa, e infine a Napoli con l'amico Antonio Ranieri. Nella sua
        ultima grande poesia, La ginestra, il fiore che cresce sulle pendici del Vesuvio, invita gli uomini a
        unirsi e ad aiutarsi contro la natura nemica. Morì a Napoli nel 1837.
        """,
        [
            D("Dove nacque Giacomo Leopardi?", "A Recanati", "A Napoli", "A Firenze"),
            D("Dove studiò da ragazzo Leopardi?", "Nella biblioteca del padre", "In un collegio di Roma",
              "All'università di Bologna"),
            D("Che cosa nasconde la siepe nell'Infinito?", "L'orizzonte", "Il mare", "La casa del poeta"),
            D("Che cosa scopre l'islandese incontrando la Natura?", "Che non si cura della felicità degli uomini",
              "Che protegge sempre gli uomini buoni", "Che vive nascosta tra i ghiacci islandesi"),
            D("Come immagina Leopardi la natura?", "Come una matrigna", "Come una madre affettuosa",
              "Come una regina giusta"),
            D("Secondo Il sabato del villaggio, qual è la gioia più grande?", "L'attesa della festa",
              "Il giorno della festa", "Il ricordo della festa"),
            D("Che cos'è la ginestra?", "Un fiore che cresce sul Vesuvio",
              "Un uccello che vive nei boschi", "Una ragazza amata a Recanati"),
            D("Che cosa chiede agli uomini il poeta nella Ginestra?", "Di unirsi e aiutarsi contro la natura",
              "Di tornare a vivere nei campi", "Di credere nel progresso senza limiti"),
        ],
    ),
    Brano(
        "Giovanni Verga e il Verismo",
        """
        Giovanni Verga nacque a Catania nel 1840. Da giovane si trasferì prima a Firenze e poi a Milano, dove
        scrisse romanzi di successo ambientati nei salotti eleganti, pieni di passioni e di delusioni. Poi,
        intorno al 1874, cambiò strada. Con il racconto Nedda, la storia di una povera raccoglitrice di olive,
        cominciò a raccontare la vita dei contadini e dei pescatori della sua Sicilia. Nacque così il Verismo,
        ispirato al Naturalismo francese: lo scrittore deve rappresentare la realtà com'è, anche la più dura,
        senza abbellirla e senza commentarla. Verga voleva che l'opera sembrasse essersi fatta da sé, come se
        l'autore fosse scomparso: i fatti sono raccontati con le parole, i proverbi e il modo di pensare dei
        personaggi stessi, come li racconterebbe la gente del paese. Nella raccolta Vita dei campi, del 1880,
        c'è Rosso Malpelo, la storia di un ragazzo che lavora in una cava di sabbia e che tutti maltrattano
        perché ha i capelli rossi, considerati segno di cattiveria. Il capolavoro di Verga è I Malavoglia,
        del 1881. Il romanzo racconta una famiglia di pescatori di Aci Trezza, vicino a Catania. Il nonno,
        padron 'Ntoni, è legato alle tradizioni e ripete sempre i proverbi degli antichi. Per migliorare la
        condizione della famiglia compra a credito un carico di lupini da rivendere e lo carica sulla barca,
        che si chiama, con amara ironia, la Provvidenza. Durante una tempesta la barca naufraga, il carico va
        perduto e muore Bastianazzo, il figlio di padron 'Ntoni. Da quel momento le disgrazie si susseguono:
        i debiti, la perdita della casa del nespolo, la morte di altri familiari. Il nipote 'Ntoni, che
        sogna una vita migliore in città, finisce in prigione e alla fine deve lasciare per sempre il paese.
        Per Verga chi tenta di uscire dalla propria condizione viene travolto, come un'ostrica staccata dallo
        scoglio. I Malavoglia dovevano essere il primo romanzo di un ciclo, I vinti, di cui Verga completò solo
        un altro volume, Mastro-don Gesualdo. Morì a Catania nel 1922.
        """,
        [
            D("Dove nacque Giovanni Verga?", "A Catania", "A Palermo", "A Milano"),
            D("A quale movimento francese si ispira il Verismo?", "Al Naturalismo", "Al Romanticismo",
              "Al Simbolismo"),
            D("Che cosa deve fare lo scrittore verista?", "Rappresentare la realtà com'è",
              "Inventare mondi fantastici", "Raccontare solo storie a lieto fine"),
            D("Perché tutti maltrattano Rosso Malpelo?", "Per i suoi capelli rossi",
              "Per un furto nella cava", "Per la sua famiglia ricca"),
            D("Dove vive la famiglia dei Malavoglia?", "Ad Aci Trezza", "A Firenze", "Sul lago di Como"),
            D("Come si chiama la barca dei Malavoglia?", "Provvidenza", "Speranza", "Fortuna"),
            D("Che cosa trasporta la barca quando naufraga?", "Un carico di lupini", "Un carico di sale",
              "Un carico di arance"),
            D("Che cosa succede a chi cerca di uscire dalla propria condizione, secondo Verga?", "Viene travolto dalla sventura",
              "Diventa ricco e felice in città", "Torna a casa vincitore"),
        ],
    ),
    Brano(
        "Giovanni Pascoli",
        """
        Giovanni Pascoli nacque nel 1855 a San Mauro di Romagna, oggi San Mauro Pascoli. Il 10 agosto 1867,
        giorno di San Lorenzo, quando lui aveva undici anni, il padre Ruggero, che amministrava una grande
        tenuta, fu ucciso a fucilate mentre tornava a casa sul suo calesse. L'assassino non fu mai punito.
        La cavalla riportò a casa il calesse con il corpo del padre. Negli anni seguenti morirono anche la
        madre e diversi fratelli, e la famiglia si disperse. Quel dolore segnò per sempre la vita e la poesia
        di Pascoli. Studiò all'università di Bologna, dove ebbe come maestro il poeta Giosue Carducci, e
        diventò professore, prima nei licei e poi all'università. Visse con le sorelle Ida e Maria, cercando
        di ricostruire il «nido» familiare distrutto; a Castelvecchio, vicino a Barga, in Toscana, comprò una
        casa immersa nella campagna, dove trovò un po' di pace. La sua prima raccolta di poesie si intitola
        Myricae, cioè «tamerici», piccoli arbusti: un titolo preso da Virgilio, per dire che il poeta canta
        le cose umili e semplici, la campagna, gli uccelli, i lavori dei contadini. Ma dietro queste immagini
        si nascondono spesso il mistero e la morte. Nella poesia X Agosto Pascoli paragona il padre a una
        rondine uccisa mentre tornava al nido con il cibo per i suoi piccoli, e vede nelle stelle cadenti
        di quella notte il pianto del cielo per la malvagità del mondo. Pascoli spiegò la sua idea di poesia
        in un saggio, Il fanciullino: in ogni uomo vive un bambino che guarda il mondo con meraviglia, come
        se lo vedesse per la prima volta, e il poeta è colui che sa ascoltarlo. Per questo usa parole precise,
        anche i nomi esatti delle piante e degli uccelli, e suoni che imitano la natura, come il verso degli
        uccelli o il rumore della pioggia. Nel 1905 prese il posto di Carducci all'università di Bologna.
        Altre sue raccolte sono i Canti di Castelvecchio e i Poemetti. Morì a Bologna nel 1912.
        """,
        [
            D("Che cosa accadde il 10 agosto 1867?", "Il padre di Pascoli fu ucciso", "Pascoli si laureò",
              "Pascoli pubblicò la sua prima poesia"),
            D("Chi fu il maestro di Pascoli all'università?", "Giosue Carducci", "Giacomo Leopardi",
              "Giovanni Verga"),
            D("Che cosa cercò di ricostruire Pascoli vivendo con le sorelle?", "Il nido familiare",
              "La tenuta del padre", "La casa dei nonni a Bologna"),
            D("Che cosa significa il titolo Myricae?", "Tamerici", "Rondini", "Ricordi"),
            D("A che cosa paragona il padre nella poesia X Agosto?", "A una rondine uccisa", "A una stella cadente",
              "A un albero spezzato"),
            D("Che cos'è il fanciullino secondo Pascoli?", "Il bambino che vive in ogni uomo",
              "Il figlio che Pascoli non ebbe mai", "Un personaggio delle sue novelle"),
            D("Che cosa imitano alcuni suoni delle poesie di Pascoli?", "Il verso degli uccelli e la pioggia",
              "Il rumore dei treni e delle fabbriche", "Le voci dei mercanti al mercato"),
            D("Dove si trova la casa che Pascoli comprò in campagna?", "A Castelvecchio, vicino a Barga",
              "A San Mauro di Romagna", "Sui Colli Euganei"),
        ],
    ),
    Brano(
        "Luigi Pirandello",
        """
        Luigi Pirandello nacque nel 1867 vicino ad Agrigento, in una località chiamata Caos, e amava dire di
        essere figlio del Caos. Studiò a Palermo, a Roma e in Germania, a Bonn, poi si stabilì a Roma, dove
        insegnò letteratura e scrisse novelle e romanzi. Nel 1903 un allagamento distrusse la miniera di zolfo in cui
        il padre aveva investito tutti i beni della famiglia, compresa la dote della moglie di Luigi. La
        rovina economica fece ammalare gravemente la moglie, che da allora soffrì di una gelosia ossessiva.
        Anche da queste esperienze nacque la sua visione della vita. Per Pirandello ognuno di noi porta una
        maschera: la società ci impone una forma, un ruolo, e gli altri ci vedono ciascuno in un modo
        diverso, così che non sappiamo più chi siamo davvero. Nel romanzo Il fu Mattia Pascal, del 1904, il
        protagonista, stanco della sua vita, vince una grossa somma al casinò di Montecarlo e legge su un
        giornale che al suo paese lo credono morto, perché hanno scambiato per lui un annegato. Decide allora
        di cominciare una nuova vita con un altro nome, Adriano Meis. Ma senza documenti non può sposarsi,
        non può denunciare un furto, non può esistere davvero. Così finge un suicidio e torna a casa, ma sua
        moglie si è risposata, e a lui non resta che vivere come «il fu Mattia Pascal», portando ogni tanto i
        fiori sulla propria tomba. Nel saggio L'umorismo Pirandello spiega la differenza tra il comico e
        l'umorismo con un esempio: una vecchia signora truccata e vestita come una ragazza fa ridere; ma se
        pensiamo che forse lo fa per non perdere l'amore del marito più giovane, il riso diventa pietà.
        Pirandello scrisse centinaia di novelle, raccolte in Novelle per un anno, e molte opere teatrali.
        Nel 1921 Sei personaggi in cerca d'autore fece scandalo a Roma: sulla scena sei personaggi rifiutati
        dal loro autore chiedono a una compagnia di attori di recitare il loro dramma. Nel 1934 ricevette il
        premio Nobel per la letteratura. Morì a Roma nel 1936.
        """,
        [
            D("Come si chiamava la località dove nacque Pirandello?", "Caos", "Miragno", "Aci Trezza"),
            D("Che cosa accadde alla miniera di zolfo nel 1903?", "Fu distrutta da un allagamento",
              "Fu venduta a uno straniero", "Fu chiusa dallo Stato"),
            D("Che cosa impone la società a ciascuno, secondo Pirandello?", "Una maschera", "Una lingua straniera",
              "Una religione"),
            D("Perché al paese credono morto Mattia Pascal?", "Hanno scambiato per lui un annegato",
              "Ha lasciato una lettera d'addio", "È sparito durante una guerra"),
            D("Quale nuovo nome sceglie Mattia Pascal?", "Adriano Meis", "Vitangelo Moscarda", "Enrico Quarto"),
            D("Perché Mattia non riesce a vivere con la nuova identità?", "Senza documenti non può esistere davvero",
              "Viene riconosciuto subito da tutti", "Perde tutto il suo denaro al casinò"),
            D("Che cosa prova chi guarda la vecchia signora truccata, se ne capisce il motivo?", "Pietà",
              "Invidia", "Paura"),
            D("Quale premio ricevette Pirandello nel 1934?", "Il premio Nobel per la letteratura",
              "Il premio Strega", "La corona d'alloro in Campidoglio"),
        ],
    ),
    Brano(
        "Giuseppe Ungaretti",
        """
        Giuseppe Ungaretti nacque nel 1888 ad Alessandria d'Egitto, da genitori toscani emigrati. Il padre,
        che aveva lavorato agli scavi del canale di Suez, morì quando lui era piccolo. Cresciuto in una città
        dove si incontravano lingue e popoli diversi, da giovane si trasferì a Parigi, dove conobbe i pittori
        e i poeti delle avanguardie. Quando scoppiò la prima guerra mondiale, partì volontario e combatté come
        soldato semplice sul Carso, tra le trincee. Proprio in trincea, su fogli di fortuna, nacquero le poesie
        della sua prima raccolta, Il porto sepolto, stampata nel 1916 a Udine in poche decine di copie e poi
        confluita nell'Allegria. Ogni poesia porta come un diario il luogo e la data in cui fu scritta. Sono
        testi brevissimi, con versi di una o due parole, senza punteggiatura, circondati dallo spazio bianco
        della pagina, che diventa silenzio. In Veglia il poeta racconta una notte passata accanto a un
        compagno ucciso: proprio davanti alla morte sente con più forza l'attaccamento alla vita e scrive
        lettere piene d'amore. In Fratelli i soldati di reggimenti diversi si chiamano fratelli nel buio, una
        parola che li fa sentire meno soli. In San Martino del Carso il paese distrutto dalle bombe diventa
        l'immagine del cuore del poeta, pieno di croci per gli amici perduti. Soldati paragona la vita dei
        combattenti a quella delle foglie sugli alberi in autunno, che possono cadere da un momento all'altro.
        Una poesia famosissima, scritta nel 1917, è composta soltanto di due versi brevissimi, eppure esprime
        la sensazione di sentirsi riempire di luce e di infinito davanti al mare del mattino. Ungaretti voleva
        dare a ogni parola il massimo peso, come se fosse pronunciata per la prima volta. Dopo la guerra
        scrisse altre raccolte, tra cui Sentimento del tempo. Negli anni Trenta insegnò letteratura italiana
        in Brasile, a San Paolo, dove nel 1939 perse il figlio Antonietto di nove anni: a quel dolore dedicò la
        raccolta Il dolore. Tornato in Italia, insegnò all'università di Roma. Morì a Milano nel 1970.
        """,
        [
            D("In quale città nacque Ungaretti?", "Ad Alessandria d'Egitto",
              "A Lucca, in Toscana", "A Parigi, in Francia"),
            D("Dove combatté Ungaretti durante la prima guerra mondiale?", "Sul Carso", "In Libia", "In Russia"),
            D("Come si intitola la prima raccolta di Ungaretti?", "Il porto sepolto", "Ossi di seppia",
              "Myricae"),
            D("Che cosa indica ogni poesia dell'Allegria, come in un diario?", "Il luogo e la data",
              "Il nome di un compagno", "Il numero del reggimento"),
            D("Che cosa rappresenta lo spazio bianco intorno ai versi?", "Il silenzio", "La neve del Carso",
              "La pagina da completare"),
            D("Che cosa scrive il poeta in Veglia, accanto al compagno ucciso?", "Lettere piene d'amore",
              "Un testamento", "Una preghiera per la vittoria"),
            D("A che cosa sono paragonati i combattenti in Soldati?", "Alle foglie d'autunno sugli alberi",
              "Alle stelle cadenti del cielo", "Alle onde del mare in tempesta"),
            D("A chi è dedicata la raccolta Il dolore?", "Al figlio Antonietto", "Ai compagni del Carso",
              "Alla madre lontana"),
        ],
    ),
    Brano(
        "Eugenio Montale",
        """
        Eugenio Montale nacque a Genova nel 1896, ultimo di sei figli di una famiglia di commercianti. Si
        diplomò ragioniere, ma la sua vera formazione la costruì da solo, leggendo moltissimo nelle biblioteche
        della sua città; studiò anche canto, perché sognava di diventare baritono. Trascorse le estati della sua
        giovinezza a Monterosso, nelle Cinque Terre, e il paesaggio della Liguria, con il mare, gli scogli,
        gli orti assolati e i muri a secco, entrò profondamente nella sua poesia. Dopo aver combattuto come
        ufficiale nella prima guerra mondiale, nel 1925 pubblicò la sua prima raccolta, Ossi di seppia. Il
        titolo indica quei resti bianchi e leggeri che il mare lascia sulla spiaggia: così sono le sue
        poesie, essenziali e asciutte. Montale vi esprime il male di vivere, la sensazione che la vita sia
        come una muraglia impossibile da scavalcare, e la ricerca di un varco, di un'apertura verso un senso
        che sfugge. Nello stesso anno firmò il manifesto degli intellettuali antifascisti. Il poeta, diceva,
        non può offrire certezze o formule magiche: può dire soltanto ciò che non siamo e ciò che non
        vogliamo. Trasferitosi a Firenze, diresse una famosa biblioteca, il Gabinetto Vieusseux, ma nel 1938
        fu licenziato perché non era iscritto al partito fascista. Seguirono Le occasioni e La bufera e altro,
        in cui le figure di donne amate appaiono come messaggere di salvezza in un tempo di guerra e di
        violenza. Dopo la seconda guerra mondiale si stabilì a Milano e lavorò come giornalista e critico per
        il Corriere della Sera. Nel 1963 morì la moglie, Drusilla Tanzi, che lui chiamava affettuosamente
        Mosca: a lei dedicò le poesie di Xenia, nella raccolta Satura, in cui il ricordo della vita
        quotidiana insieme si fa tenero e ironico. Nel 1967 fu nominato senatore a vita e nel 1975 ricevette il
        premio Nobel per la letteratura. Morì a Milano nel 1981.
        """,
        [
            D("Dove nacque Eugenio Montale?", "A Genova", "A Firenze", "A Milano"),
            D("In quale luogo Montale trascorreva le estati da ragazzo?", "A Monterosso, nelle Cinque Terre",
              "A Castelvecchio, vicino a Barga", "A Recanati, nelle Marche"),
            D("Che cosa sognava di diventare Montale da giovane?", "Un cantante baritono", "Un pittore",
              "Un capitano di nave"),
            D("Che cosa indica il titolo Ossi di seppia?", "Resti bianchi lasciati dal mare",
              "Un piatto tipico della Liguria", "Le ossa dei soldati caduti"),
            D("Come appare la vita nel male di vivere di Montale?", "Come una muraglia impossibile da scavalcare",
              "Come un giardino fiorito in primavera", "Come un viaggio allegro in compagnia"),
            D("Perché Montale fu licenziato nel 1938?", "Non era iscritto al partito fascista",
              "Aveva perso dei libri preziosi", "Voleva trasferirsi a Milano"),
            D("A chi sono dedicate le poesie di Xenia?", "Alla moglie Drusilla Tanzi",
              "Alla madre morta giovane", "A un vecchio amico poeta"),
            D("Quale premio ricevette Montale nel 1975?", "Il premio Nobel",
              "Il premio Strega", "Il premio Viareggio"),
        ],
    ),
]
