"""Storyteller passages for the fourth year of primary school: classic tales and Greek myths."""

from brani_cantastorie import Brano, D

FILE = "BraniCantastorieIVElementare.txt"
PAROLE = (220, 360)

BRANI = [
    Brano(
        "Pinocchio, il Gatto e la Volpe",
        """
        Geppetto, un povero falegname, aveva intagliato in un pezzo di legno un burattino che parlava,
        correva e combinava un guaio dopo l'altro: Pinocchio. Un giorno, invece di andare a scuola,
        Pinocchio vendette l'abbecedario per entrare nel teatro dei burattini di Mangiafuoco. Il
        burattinaio, che aveva una barba lunghissima e un vocione spaventoso, in fondo era buono: sentendo
        che Geppetto era tanto povero, regalò a Pinocchio cinque zecchini d'oro. Il burattino si mise in
        cammino verso casa, felice, ma lungo la strada incontrò due furfanti: una Volpe che fingeva di
        essere zoppa e un Gatto che fingeva di essere cieco. «Perché accontentarti di cinque monete?»
        gli dissero. «Nel Campo dei miracoli basta seminarle e in una notte nasce un albero carico di
        zecchini.» Pinocchio si lasciò convincere. Alla locanda del Gambero Rosso i due mangiarono a sue
        spese, poi sparirono. Più tardi, travestiti da assassini, lo inseguirono nel bosco per prendergli
        le monete, che lui teneva nascoste sotto la lingua. A salvarlo fu una fata dai capelli turchini.
        Quando la Fata gli chiese dove fossero i suoi zecchini, Pinocchio disse una bugia, e il naso gli
        si allungò; ne disse un'altra, e il naso crebbe ancora, tanto che non passava più dalla porta. La
        Fata rise e chiamò uno stormo di picchi che glielo riportarono come prima. Pinocchio però non
        imparò la lezione: ritrovò il Gatto e la Volpe, li seguì fino al Campo dei miracoli e seppellì le
        sue quattro monete. Quando tornò, il giorno dopo, il campo era vuoto: i due imbroglioni avevano
        scavato e portato via tutto. Questa storia fa parte delle «Avventure di Pinocchio», il libro che
        Carlo Collodi pubblicò nel 1883 e che oggi è letto dai bambini di tutto il mondo.
        """,
        [
            D("Chi aveva costruito Pinocchio?", "Il falegname Geppetto", "Il burattinaio Mangiafuoco",
              "La Fata dai capelli turchini"),
            D("Che cosa vendette Pinocchio per entrare a teatro?", "L'abbecedario", "La sua giacca",
              "Un paio di scarpe"),
            D("Quanti zecchini d'oro regalò Mangiafuoco a Pinocchio?", "Cinque", "Dieci", "Uno"),
            D("Che cosa fingeva il Gatto?", "Di essere cieco", "Di essere zoppo", "Di essere sordo"),
            D("Che cosa promisero i due furfanti a Pinocchio?", "Un albero carico di zecchini",
              "Un posto nel teatro dei burattini", "Una casa nuova per Geppetto"),
            D("Che cosa succedeva al naso di Pinocchio quando diceva una bugia?", "Si allungava",
              "Diventava rosso", "Diventava piccolissimo"),
            D("Che cosa trovò Pinocchio al Campo dei miracoli il giorno dopo?", "Il campo vuoto",
              "Un albero pieno di monete", "Geppetto che lo aspettava"),
            D("Chi scrisse le avventure di Pinocchio?", "Carlo Collodi", "Gianni Rodari", "Hans Christian Andersen"),
        ],
    ),
    Brano(
        "Il soldatino di stagno",
        """
        Un bambino ricevette per il suo compleanno una scatola con venticinque soldatini di stagno, tutti
        uguali, con la divisa rossa e blu e il fucile in spalla. Tutti tranne uno: l'ultimo era stato fuso
        quando lo stagno stava per finire e aveva una gamba sola. Eppure stava dritto e fermo come gli
        altri. Sul tavolo, tra i giocattoli, c'era un castello di carta. Sulla porta del castello stava una
        ballerina di carta, con una gonna di velo e un lustrino luccicante sul petto. Teneva una gamba così
        alta che il soldatino pensò che anche lei ne avesse una sola. «Sarebbe la moglie giusta per me»
        pensò, e da quel momento non smise più di guardarla. Il giorno dopo il bambino mise il soldatino sul
        davanzale. Una folata di vento lo fece cadere in strada. Due ragazzi lo trovarono, costruirono una
        barchetta di carta e lo misero a navigare nell'acqua di un canaletto. La barchetta scivolò sotto un
        ponte, dove un grosso topo gli chiese il lasciapassare, e finì in un canale. Lì un pesce lo
        inghiottì. Il soldatino restò fermo e coraggioso anche nel buio della pancia del pesce. Poco dopo il
        pesce fu pescato e venduto, e la cuoca che lo aprì trovò il soldatino e lo riportò proprio nella
        stanza di prima. Lui rivide la ballerina e si commosse, ma non pianse, perché un soldato non piange.
        All'improvviso un bambino, senza motivo, lo gettò nella stufa accesa. Nello stesso momento il
        vento aprì la porta e fece volare la ballerina nel fuoco accanto a lui. Il giorno dopo, tra la
        cenere, la serva trovò un piccolo cuore di stagno e il lustrino della ballerina, diventato nero.
        Questa fiaba fu scritta dal danese Hans Christian Andersen.
        """,
        [
            D("Quanti soldatini c'erano nella scatola?", "Venticinque", "Dieci", "Cento"),
            D("Perché l'ultimo soldatino aveva una gamba sola?", "Lo stagno stava per finire",
              "Si era rotto cadendo", "Il bambino gliel'aveva staccata"),
            D("Chi stava sulla porta del castello di carta?", "Una ballerina di carta", "Un re di legno",
              "Un orso di pezza"),
            D("Come finì il soldatino in strada?", "Il vento lo fece cadere dal davanzale",
              "Lo gettò il bambino dalla finestra", "Lo portò via un gatto del vicino"),
            D("Chi inghiottì il soldatino nel canale?", "Un pesce", "Un topo", "Un'anatra"),
            D("Chi trovò il soldatino dentro il pesce?", "La cuoca", "Il bambino", "Un pescatore"),
            D("Che cosa restò del soldatino nella stufa?", "Un piccolo cuore di stagno",
              "Il suo fucile", "La sua divisa rossa e blu"),
            D("Chi scrisse questa fiaba?", "Hans Christian Andersen", "Carlo Collodi", "Charles Perrault"),
        ],
    ),
    Brano(
        "Aracne e Atena",
        """
        Nella regione della Lidia, in Asia Minore, viveva una ragazza di nome Aracne. Era figlia di un
        tintore di lane e sapeva tessere come nessun altro: i suoi ricami erano così belli che le ninfe dei
        boschi e dei fiumi venivano a guardarla mentre lavorava al telaio. Tutti le dicevano che doveva
        aver imparato dalla dea Atena, protettrice della tessitura e delle arti, ma Aracne si offendeva:
        «Nessuno mi ha insegnato niente. Sono più brava di Atena, e se vuole la sfido.» La dea la sentì.
        Si travestì da vecchia, andò da lei e le consigliò di essere più umile e di chiedere perdono. Aracne
        rispose con sgarbo, allora Atena si mostrò per quello che era e accettò la sfida. Le due si misero
        ai telai. Atena tessé una tela luminosa con gli dèi dell'Olimpo seduti in trono e, negli angoli, le
        punizioni toccate agli uomini che avevano sfidato gli dèi, come avvertimento. Aracne tessé con
        mano velocissima scene in cui gli dèi facevano brutta figura, ingannavano e si trasformavano per
        imbrogliare i mortali. La sua tela era perfetta, senza un solo difetto, e questo fece infuriare la
        dea. Atena strappò il lavoro della ragazza e la colpì sulla fronte con la spola. Aracne, disperata
        e umiliata, non volle più vivere. Allora Atena ebbe pietà, ma la punì comunque: la trasformò in un
        ragno e le disse che avrebbe continuato a tessere per sempre, lei e tutti i suoi discendenti.
        Ancora oggi, dicevano i Greci, Aracne appende le sue tele tra i rami. Il mito vuole insegnare che la
        superbia porta alla rovina, e ci ricorda anche che la parola aracnide, con cui si indicano i ragni,
        viene proprio dal suo nome.
        """,
        [
            D("In che cosa era bravissima Aracne?", "Nel tessere", "Nel cantare", "Nel correre"),
            D("Di che cosa era protettrice la dea Atena?", "Della tessitura e delle arti",
              "Del mare e dei pescatori", "Della caccia e dei boschi"),
            D("Come si travestì Atena per parlare con Aracne?", "Da vecchia", "Da ninfa dei boschi",
              "Da pastorella"),
            D("Che cosa tessé Aracne nella sua tela?", "Gli dèi che ingannavano i mortali",
              "Gli dèi seduti sui loro troni", "Il palazzo del padre tintore"),
            D("Perché Atena si infuriò?", "La tela di Aracne era perfetta",
              "Aracne aveva rubato il suo telaio", "Aracne non aveva finito in tempo"),
            D("In quale animale fu trasformata Aracne?", "In un ragno", "In una farfalla", "In un'ape"),
            D("Che cosa vuole insegnare il mito?", "La superbia porta alla rovina",
              "Non bisogna mai lavorare al telaio", "Gli dèi perdonano sempre"),
        ],
    ),
    Brano(
        "Teseo e il Minotauro",
        """
        Molto tempo fa l'isola di Creta era governata dal potente re Minosse. Nel suo palazzo, dentro un
        labirinto costruito dall'abile architetto Dedalo, viveva il Minotauro, un mostro con il corpo di
        uomo e la testa di toro. Il labirinto aveva tante stanze e tanti corridoi che chi entrava non
        riusciva più a trovare l'uscita. Minosse aveva vinto una guerra contro Atene e ogni nove anni
        pretendeva che gli Ateniesi mandassero a Creta sette ragazzi e sette ragazze, che venivano chiusi
        nel labirinto e divorati dal mostro. Teseo, figlio del re di Atene Egeo, decise di mettere fine a
        quel terribile tributo: partì con i giovani, promettendo al padre che, se fosse tornato vivo,
        avrebbe cambiato le vele nere della nave con vele bianche. A Creta lo vide Arianna, la figlia di
        Minosse, che si innamorò di lui e volle aiutarlo. Gli diede un gomitolo di filo: Teseo ne legò un
        capo all'entrata del labirinto e lo srotolò mentre camminava. Nel cuore del labirinto trovò il
        Minotauro, lo affrontò e lo uccise. Poi, seguendo il filo all'indietro, ritrovò l'uscita e fuggì
        con i giovani ateniesi e con Arianna. Durante il viaggio di ritorno, però, si fermarono sull'isola
        di Nasso e Teseo ripartì lasciando lì Arianna. Preso dai pensieri, dimenticò anche la promessa
        fatta al padre e non cambiò le vele. Il vecchio Egeo, che ogni giorno guardava il mare da una
        scogliera, vide arrivare la nave con le vele nere. Credendo che il figlio fosse morto, si gettò
        tra le onde per il dolore. Da allora, raccontavano i Greci, quel mare si chiama Mar Egeo.
        """,
        [
            D("Chi governava l'isola di Creta?", "Il re Minosse", "Il re Egeo", "L'architetto Dedalo"),
            D("Com'era fatto il Minotauro?", "Aveva il corpo di uomo e la testa di toro",
              "Aveva il corpo di leone e la testa d'aquila", "Era un serpente con tre teste"),
            D("Chi aveva costruito il labirinto?", "Dedalo", "Teseo", "Minosse"),
            D("Che cosa dovevano mandare a Creta gli Ateniesi?", "Sette ragazzi e sette ragazze",
              "Cento navi cariche d'oro", "I loro soldati migliori"),
            D("Che cosa diede Arianna a Teseo?", "Un gomitolo di filo", "Una spada magica", "Una mappa del labirinto"),
            D("Che cosa aveva promesso Teseo al padre?", "Di cambiare le vele nere con vele bianche",
              "Di portargli la testa del Minotauro", "Di sposare la figlia di Minosse"),
            D("Dove Teseo lasciò Arianna?", "Sull'isola di Nasso", "A Creta", "Ad Atene"),
            D("Perché il mare si chiama Mar Egeo, secondo il mito?", "Il re Egeo vi si gettò",
              "Fu scoperto da Egeo", "Egeo era il dio del mare"),
        ],
    ),
    Brano(
        "I vestiti nuovi dell'imperatore",
        """
        C'era una volta un imperatore che amava i vestiti più di ogni altra cosa. Non si occupava del suo
        regno né dei suoi soldati: pensava soltanto a cambiarsi d'abito, una volta ogni ora. Un giorno
        arrivarono in città due imbroglioni che si presentarono come tessitori. Dissero di saper fare una
        stoffa meravigliosa, con colori e disegni mai visti, e con una qualità speciale: chi era stupido o
        non meritava il proprio posto non riusciva a vederla. «Così scoprirò chi, tra i miei ministri, non
        è adatto al suo lavoro» pensò l'imperatore, e diede ai due molto oro e fili di seta. I furbi misero
        in tasca tutto e finsero di tessere su telai vuoti, giorno e notte. L'imperatore mandò il suo
        vecchio ministro a vedere il lavoro. Il ministro non vide niente, ma ebbe paura di passare per
        stupido e tornò lodando la stoffa. Così fecero anche gli altri. Alla fine andò l'imperatore in
        persona: non vedeva nulla neanche lui, ma disse: «Magnifico!» I tessitori finsero di vestirlo con
        cura, pezzo per pezzo, e l'imperatore uscì in processione per le vie della città. La gente, che
        aveva sentito parlare della stoffa magica, gridava: «Che vestito splendido!» Nessuno voleva
        ammettere di non vedere niente. A un tratto un bambino in mezzo alla folla disse ad alta voce: «Ma
        l'imperatore non ha niente addosso!» Subito la gente cominciò a ripeterlo, prima sottovoce e poi
        tutti insieme. L'imperatore capì che avevano ragione, ma continuò a camminare a testa alta fino
        alla fine della processione, mentre i ciambellani reggevano lo strascico che non c'era. La fiaba,
        scritta da Andersen, ci insegna a dire la verità anche quando tutti fingono.
        """,
        [
            D("Che cosa amava più di tutto l'imperatore?", "I vestiti", "I cavalli", "I gioielli"),
            D("Come si presentarono i due imbroglioni?", "Come tessitori", "Come cuochi", "Come soldati"),
            D("Quale qualità speciale aveva, secondo loro, la stoffa?", "Gli stupidi e gli incapaci non la vedevano",
              "Cambiava colore a ogni ora del giorno", "Non si bagnava mai sotto la pioggia"),
            D("Perché il vecchio ministro lodò la stoffa?", "Aveva paura di passare per stupido",
              "La stoffa gli piaceva davvero", "I tessitori lo avevano pagato"),
            D("Che cosa fecero i due imbroglioni con l'oro e la seta?", "Li misero in tasca",
              "Li usarono per un mantello", "Li regalarono ai poveri"),
            D("Chi disse per primo che l'imperatore non aveva niente addosso?", "Un bambino",
              "Il vecchio ministro", "Uno dei tessitori"),
            D("Che cosa fece l'imperatore dopo avere capito?", "Continuò la processione a testa alta",
              "Fece arrestare il bambino", "Corse a nascondersi nel palazzo"),
        ],
    ),
]
