"""Epic passages for the first year of secondary school: the Trojan myth, the Iliad and the Odyssey."""

from brani_cantastorie import Brano, D

FILE = "BraniEpicaIMedia.txt"
PAROLE = (250, 400)

BRANI = [
    Brano(
        "Il pomo della discordia",
        """
        Per le nozze del re Peleo con la ninfa marina Teti gli dèi dell'Olimpo organizzarono un banchetto
        magnifico. Tutti erano stati invitati, tranne una: Eris, la dea della discordia, che nessuno voleva
        tra i piedi. Offesa, Eris si presentò di nascosto e fece rotolare sulla tavola una mela d'oro con
        una sola parola incisa: «alla più bella». Subito tre dee la reclamarono: Era, la sposa di Zeus,
        Atena, dea della sapienza, e Afrodite, dea dell'amore e della bellezza. Nessuno degli dèi osava
        scegliere, perché chi avesse deciso si sarebbe fatto due nemiche. Zeus allora affidò la scelta a un
        mortale: Paride, un giovane bellissimo che pascolava le greggi sul monte Ida, senza sapere di essere
        figlio di Priamo, re di Troia. Le tre dee gli apparvero e ognuna cercò di conquistarlo con una
        promessa. Era gli offrì il potere su grandi regni, Atena la sapienza e la vittoria in ogni
        battaglia, Afrodite l'amore della donna più bella del mondo. Paride diede la mela ad Afrodite. La
        donna più bella del mondo, però, era Elena, già sposa di Menelao, re di Sparta. Paride, riconosciuto
        intanto come principe troiano, partì per la Grecia e fu accolto a Sparta come ospite. Approfittando
        di un viaggio di Menelao, con l'aiuto di Afrodite convinse Elena a fuggire con lui e la portò a
        Troia. Per i Greci era un'offesa gravissima, perché l'ospitalità era sacra. Menelao chiese aiuto al
        fratello Agamennone, re di Micene, e tutti i re greci, legati da un antico giuramento, radunarono le
        loro navi nel porto di Aulide. Tra loro c'erano il fortissimo Achille e l'astuto Ulisse, re di
        Itaca. Cominciò così la guerra di Troia, che secondo il mito durò dieci anni. Da questo racconto
        nasce anche un modo di dire che usiamo ancora oggi: chiamiamo pomo della discordia una cosa che fa
        litigare le persone.
        """,
        [
            D("Perché Eris era offesa?", "Era l'unica a non essere stata invitata",
              "Zeus le aveva tolto i suoi poteri", "Afrodite le aveva rubato la mela d'oro"),
            D("Che cosa c'era scritto sulla mela d'oro?", "Alla più bella", "Alla più saggia", "Alla più potente"),
            D("Chi dovette scegliere a quale dea dare la mela?", "Paride", "Zeus", "Menelao"),
            D("Che cosa promise Atena a Paride?", "Sapienza e vittoria in battaglia",
              "Il potere su grandi regni", "L'amore della donna più bella"),
            D("Chi era Elena?", "La sposa di Menelao, re di Sparta", "La figlia del re Priamo",
              "Una sacerdotessa di Afrodite"),
            D("Perché il rapimento di Elena era così grave per i Greci?", "L'ospitalità era sacra",
              "Elena era una dea", "Paride era nemico di Zeus"),
            D("Dove si radunarono le navi dei Greci?", "Nel porto di Aulide", "Nel porto di Itaca",
              "Sotto le mura di Troia"),
            D("Che cosa significa oggi l'espressione pomo della discordia?", "Una cosa che fa litigare",
              "Un frutto molto raro", "Un premio per chi vince"),
        ],
    ),
    Brano(
        "L'ira di Achille",
        """
        L'Iliade, il poema attribuito al poeta greco Omero, non racconta tutta la guerra di Troia, ma
        soltanto una cinquantina di giorni del decimo anno di assedio. Il suo argomento è annunciato fin dai
        primi versi: l'ira di Achille, il più forte degli eroi greci, e le sventure che essa causò. Tutto
        cominciò quando Crise, sacerdote del dio Apollo, arrivò all'accampamento greco con ricchi doni per
        riscattare la figlia Criseide, fatta prigioniera e assegnata come bottino ad Agamennone, il capo
        della spedizione. Agamennone lo cacciò in malo modo e lo minacciò. Il vecchio sacerdote, umiliato,
        pregò Apollo di vendicarlo. Il dio scese dall'Olimpo e per nove giorni scagliò le sue frecce sul
        campo: una pestilenza colpì prima gli animali e poi i guerrieri, e i roghi dei morti bruciavano
        giorno e notte. Il decimo giorno Achille riunì l'assemblea e l'indovino Calcante spiegò la causa
        dell'ira del dio: bisognava restituire Criseide al padre. Agamennone accettò, ma pretese in cambio
        un'altra preda e decise di prendersi Briseide, la giovane schiava di Achille. L'eroe, furioso, stava
        per sguainare la spada contro il re, quando la dea Atena, visibile solo a lui, lo trattenne per i
        capelli e lo convinse a fermarsi. Achille allora giurò che non avrebbe più combattuto e si ritirò
        nella sua tenda con il fedele amico Patroclo e i suoi guerrieri, i Mirmidoni. Poi chiese alla madre,
        la dea Teti, di pregare Zeus perché i Troiani vincessero finché i Greci non avessero capito quanto
        valeva. Zeus acconsentì. Senza Achille i Greci subirono una sconfitta dopo l'altra, e la sua ira
        sarebbe costata cara a molti, anche a chi gli era più caro. Il poema, scritto in esametri e diviso
        in ventiquattro libri, fu trasmesso per secoli a voce dagli aedi prima di essere messo per iscritto.
        """,
        [
            D("Quale periodo della guerra racconta l'Iliade?", "Circa cinquanta giorni del decimo anno",
              "Tutti i dieci anni di guerra", "Il viaggio di ritorno dei Greci"),
            D("Perché Crise venne all'accampamento greco?", "Per riscattare la figlia Criseide",
              "Per chiedere la pace a nome dei Troiani", "Per portare un messaggio di Apollo ad Achille"),
            D("Come punì Apollo i Greci?", "Mandò una pestilenza con le sue frecce",
              "Fece affondare tutte le loro navi", "Mandò una terribile tempesta sul mare"),
            D("Chi spiegò la causa dell'ira di Apollo?", "L'indovino Calcante", "Il sacerdote Crise", "Patroclo"),
            D("Che cosa pretese Agamennone in cambio di Criseide?", "Briseide, la schiava di Achille",
              "Le armi e il carro di Achille", "Un tesoro dal vecchio sacerdote"),
            D("Chi trattenne Achille dal colpire Agamennone?", "La dea Atena", "La madre Teti", "L'amico Patroclo"),
            D("Che cosa chiese Teti a Zeus per il figlio?", "Di far vincere i Troiani per un po'",
              "Di rendere Achille immortale", "Di far tornare Briseide"),
            D("Come fu trasmessa l'Iliade per secoli?", "A voce, dagli aedi", "Su tavolette d'argilla",
              "In libri stampati"),
        ],
    ),
    Brano(
        "Ettore e Andromaca",
        """
        Mentre intorno alle mura di Troia infuriava la battaglia, Ettore, figlio del re Priamo e difensore
        della città, rientrò per qualche ora dentro le mura. Doveva chiedere alle donne troiane di pregare
        la dea Atena, ma desiderava anche rivedere la sua famiglia. Non trovando la moglie a casa, la cercò
        per le vie e la incontrò presso le porte Scee, la grande porta che dava sulla pianura. Andromaca gli
        corse incontro insieme alla nutrice, che teneva in braccio il loro bambino, il piccolo Astianatte,
        bello come una stella. Ettore guardò il figlio e sorrise in silenzio. Andromaca invece piangeva. Gli
        prese la mano e lo supplicò di non tornare a combattere: Achille le aveva già ucciso il padre e i
        sette fratelli, la madre era morta poco dopo, e ora Ettore era per lei tutto, padre, madre,
        fratello e sposo. Se lui fosse morto, lei e il bambino sarebbero rimasti soli. Ettore le rispose con
        dolcezza che anche lui pensava sempre a queste cose, ma che si sarebbe vergognato davanti ai Troiani
        se si fosse tenuto lontano dalla guerra come un vigliacco. Sapeva che un giorno Troia sarebbe caduta,
        e il pensiero che gli dava più dolore non era la propria morte, ma immaginare Andromaca portata
        via schiava in Grecia. Poi tese le braccia verso il figlio. Il bambino però si spaventò alla vista
        dell'elmo di bronzo con il pennacchio di crini di cavallo che ondeggiava, e si strinse piangendo al
        petto della nutrice. Il padre e la madre risero insieme. Ettore si tolse l'elmo, lo posò a terra,
        prese in braccio il figlio, lo baciò e pregò Zeus che Astianatte diventasse un giorno più forte di
        lui. Lo restituì alla moglie, che sorrideva tra le lacrime, la accarezzò e le disse di tornare a casa,
        al telaio: alla guerra avrebbero pensato gli uomini. Poi riprese l'elmo e tornò in battaglia. È uno
        degli episodi più famosi e più teneri dell'Iliade.
        """,
        [
            D("Perché Ettore rientrò in città?", "Per far pregare Atena e rivedere la famiglia",
              "Perché era stato ferito in battaglia", "Per chiedere al padre di fare la pace"),
            D("Dove Ettore incontrò Andromaca?", "Presso le porte Scee", "Nel tempio di Atena",
              "Nella tenda di Achille"),
            D("Come si chiamava il figlio di Ettore e Andromaca?", "Astianatte", "Patroclo", "Priamo"),
            D("Chi aveva ucciso il padre e i fratelli di Andromaca?", "Achille", "Agamennone", "Ulisse"),
            D("Perché Ettore non volle restare lontano dalla guerra?", "Si sarebbe vergognato davanti ai Troiani",
              "Non amava più la moglie Andromaca", "Era sicuro di vincere contro Achille"),
            D("Che cosa faceva più soffrire Ettore?", "Immaginare Andromaca schiava in Grecia",
              "Pensare alla propria morte", "Non poter combattere accanto ad Achille"),
            D("Perché il bambino si spaventò?", "Ebbe paura dell'elmo con il pennacchio",
              "Sentì il rumore della battaglia", "Non riconobbe la voce del padre"),
            D("Che cosa chiese Ettore a Zeus per il figlio?", "Che diventasse più forte di lui",
              "Che non andasse mai in guerra", "Che diventasse re di Grecia"),
        ],
    ),
    Brano(
        "La morte di Ettore",
        """
        Quando Patroclo, che combatteva con le armi di Achille, fu ucciso da Ettore, il dolore di Achille fu
        immenso. L'eroe dimenticò la sua ira contro Agamennone e desiderò una sola cosa: vendicare l'amico.
        La madre Teti gli fece forgiare dal dio Efesto armi nuove e splendide, e Achille tornò in battaglia.
        I Troiani, terrorizzati, fuggirono dentro le mura. Solo Ettore rimase fuori, davanti alle porte Scee.
        Dalle mura il vecchio Priamo e la regina Ecuba lo pregavano di rientrare, ma lui non volle:
        sentiva di aver sbagliato a non ritirare prima l'esercito e preferiva affrontare il nemico. Quando
        però vide arrivare Achille, con le armi che brillavano come il fuoco, la paura lo vinse e fuggì.
        Achille lo inseguì per tre volte intorno alle mura della città, come un falco insegue una colomba.
        Allora Zeus prese la sua bilancia d'oro e pesò il destino dei due eroi: il piatto di Ettore scese
        verso il regno dei morti. La dea Atena, che proteggeva i Greci, prese l'aspetto di Deifobo, il
        fratello di Ettore, e gli apparve accanto promettendogli aiuto. Ettore, credendosi non più solo, si
        fermò e affrontò Achille. Prima del duello gli propose un patto: chi fosse sopravvissuto avrebbe
        restituito il corpo dell'altro ai suoi. Achille rifiutò con disprezzo. Ettore scagliò la lancia, che
        rimbalzò sullo scudo di Achille, e si voltò verso il fratello per averne un'altra: ma Deifobo non
        c'era più. Capì di essere stato ingannato dagli dèi e decise di morire combattendo. Achille conosceva
        bene quelle armi, perché erano le sue, tolte a Patroclo: trovò il punto scoperto alla gola e lo
        colpì. Morendo, Ettore gli predisse che anche lui sarebbe caduto presto, per mano di Paride e del dio
        Apollo. Achille legò il corpo al suo carro e lo trascinò nella polvere. Solo più tardi, quando il
        vecchio Priamo andò da solo di notte nella sua tenda e gli baciò le mani supplicandolo, Achille pensò
        al proprio padre lontano, pianse con lui e gli restituì il corpo del figlio. L'Iliade si chiude con
        i funerali di Ettore.
        """,
        [
            D("Perché Achille tornò a combattere?", "Per vendicare l'amico Patroclo",
              "Perché Agamennone gli restituì Briseide", "Perché Zeus glielo ordinò"),
            D("Chi forgiò le nuove armi di Achille?", "Il dio Efesto", "Il dio Apollo", "La dea Atena"),
            D("Quante volte Achille inseguì Ettore intorno alle mura?", "Tre", "Sette", "Una"),
            D("Che cosa mostrò la bilancia d'oro di Zeus?", "Che Ettore era destinato a morire",
              "Che Achille era destinato a morire", "Che la guerra sarebbe finita in pace"),
            D("Come Atena ingannò Ettore?", "Prese l'aspetto del fratello Deifobo",
              "Gli rubò la lancia durante la notte", "Lo fece addormentare"),
            D("Quale patto propose Ettore prima del duello?", "Restituire il corpo del vinto ai suoi",
              "Far finire la guerra con il duello", "Lasciare libera Elena"),
            D("Dove Achille colpì Ettore?", "Alla gola", "Al cuore", "Al tallone"),
            D("Che cosa fece Achille quando Priamo lo supplicò?", "Pianse con lui e gli restituì il corpo",
              "Lo fece prigioniero dei Greci", "Lo cacciò via dalla sua tenda"),
        ],
    ),
    Brano(
        "Ulisse e Polifemo",
        """
        Nell'Odissea, il poema di Omero che racconta il lungo ritorno di Ulisse a Itaca dopo la guerra di
        Troia, è lo stesso eroe a narrare le sue avventure alla corte del re dei Feaci. Una delle più
        famose è quella del ciclope Polifemo. Sbarcato su un'isola sconosciuta, Ulisse entrò con dodici
        compagni in una grande grotta piena di formaggi e di agnelli, portando con sé un otre di vino
        fortissimo. La grotta era la casa di Polifemo, un gigante con un solo occhio in mezzo alla fronte,
        figlio del dio del mare Poseidone. La sera il ciclope rientrò con il suo gregge, chiuse l'ingresso con
        un masso enorme e, scoperti gli stranieri, invece di accoglierli come ospiti ne afferrò due e li
        divorò. Ulisse capì che non poteva ucciderlo nel sonno: nessuno di loro sarebbe riuscito a spostare
        il masso. Allora pensò a un piano. Offrì il vino a Polifemo, che ne bevve una coppa dopo l'altra e,
        contento, gli chiese il suo nome. «Il mio nome è Nessuno» rispose Ulisse. Appena il gigante si
        addormentò, ubriaco, Ulisse e i compagni presero un grosso palo d'olivo che avevano appuntito, ne
        arroventarono la punta nel fuoco e lo conficcarono nell'unico occhio del ciclope. Polifemo urlò così
        forte che gli altri ciclopi accorsero dalle loro grotte a chiedere chi gli facesse del male.
        «Nessuno mi fa del male!» gridò lui, e quelli se ne andarono pensando che fosse impazzito. La
        mattina, quando il ciclope accecato spostò il masso per far uscire le pecore, tastava la schiena di
        ogni animale per scoprire i fuggitivi. Ma Ulisse aveva legato i compagni sotto la pancia dei montoni,
        e lui stesso si era aggrappato al vello del montone più grande. Così uscirono tutti. Dalla nave,
        però, Ulisse non resistette e gridò al ciclope il suo vero nome. Polifemo pregò il padre Poseidone di
        vendicarlo, e da quel giorno il dio del mare ostacolò in ogni modo il ritorno dell'eroe.
        """,
        [
            D("A chi racconta Ulisse le sue avventure?", "Alla corte del re dei Feaci",
              "Alla moglie Penelope, a Itaca", "Agli dèi riuniti sull'Olimpo"),
            D("Com'era fatto Polifemo?", "Era un gigante con un solo occhio", "Era un mostro con tre teste",
              "Era un uomo con le ali"),
            D("Di chi era figlio Polifemo?", "Del dio del mare Poseidone", "Di Zeus", "Del dio Apollo"),
            D("Perché Ulisse non uccise Polifemo nel sonno?", "Nessuno poteva spostare il masso",
              "Polifemo era immortale", "I compagni glielo impedirono"),
            D("Quale nome disse Ulisse a Polifemo?", "Nessuno", "Odisseo", "Ognuno"),
            D("Con che cosa fu accecato Polifemo?", "Con un palo d'olivo arroventato", "Con una lancia di bronzo",
              "Con una freccia avvelenata"),
            D("Perché gli altri ciclopi non aiutarono Polifemo?", "Gridava che Nessuno gli faceva del male",
              "Non sentirono le sue urla nella notte", "Erano da sempre suoi nemici"),
            D("Come uscirono dalla grotta Ulisse e i compagni?", "Aggrappati sotto la pancia dei montoni",
              "Travestiti da pecore del gregge", "Scavando una galleria nella roccia"),
        ],
    ),
    Brano(
        "Il ritorno di Ulisse a Itaca",
        """
        Dopo vent'anni di lontananza, dieci di guerra e dieci di viaggio, Ulisse arrivò finalmente a Itaca.
        La dea Atena lo trasformò in un vecchio mendicante, perché nessuno lo riconoscesse: nel suo palazzo,
        infatti, da anni un gruppo di nobili arroganti, i Proci, mangiava e beveva a sue spese e pretendeva
        che la regina Penelope scegliesse tra loro un nuovo marito. Penelope, fedele, aveva resistito a lungo
        con un'astuzia: aveva promesso di sposarsi quando avesse finito di tessere un lenzuolo funebre per il
        vecchio Laerte, il padre di Ulisse, ma di notte disfaceva di nascosto il lavoro fatto di giorno.
        Ulisse si fece riconoscere soltanto dal figlio Telemaco, ormai diventato un giovane uomo, e insieme
        prepararono la vendetta. Quando arrivò al palazzo travestito da mendicante, un vecchio cane
        abbandonato, sdraiato su un mucchio di letame, alzò la testa e mosse la coda: era Argo, il cane che
        Ulisse aveva allevato da cucciolo. Lo aveva riconosciuto dopo vent'anni. Ulisse, per non tradirsi,
        dovette passare oltre asciugandosi di nascosto una lacrima, e Argo morì subito dopo averlo rivisto.
        Anche la vecchia nutrice Euriclea, lavandogli i piedi, lo riconobbe da una cicatrice sulla gamba,
        ricordo di una caccia al cinghiale, ma lui le ordinò di tacere. Il giorno dopo Penelope annunciò una
        gara: avrebbe sposato chi fosse riuscito a tendere il grande arco di Ulisse e a far passare una
        freccia attraverso gli anelli di dodici scuri messe in fila. Nessuno dei Proci riuscì nemmeno a
        piegare l'arco. Allora il mendicante chiese di provare, tra le risate dei pretendenti: tese l'arco
        senza fatica e la freccia attraversò tutte le scuri. Poi, aiutato da Telemaco e da due servi fedeli,
        rivolse le frecce contro i Proci e li uccise tutti. Penelope, prudente, volle ancora una prova: solo
        il vero Ulisse poteva sapere che il loro letto era stato costruito sul tronco di un olivo ancora
        piantato nella terra. Quando lui glielo descrisse, lei gli corse incontro piangendo di gioia.
        """,
        [
            D("Per quanti anni Ulisse era stato lontano da Itaca?", "Venti", "Dieci", "Trenta"),
            D("Chi erano i Proci?", "Nobili che volevano sposare Penelope",
              "I soldati tornati con Ulisse da Troia", "I servi fedeli del palazzo"),
            D("Come Penelope rimandava le nozze?", "Disfaceva di notte la tela tessuta di giorno",
              "Fingeva di essere sempre malata", "Nascondeva l'arco di Ulisse ai Proci"),
            D("Chi riconobbe Ulisse appena arrivò al palazzo?", "Il vecchio cane Argo", "La regina Penelope",
              "Uno dei Proci"),
            D("Da che cosa Euriclea riconobbe Ulisse?", "Da una cicatrice sulla gamba",
              "Dal suono della sua voce", "Da un anello d'oro al dito"),
            D("Quale gara annunciò Penelope?", "Tendere l'arco di Ulisse e tirare tra dodici scuri",
              "Vincere una corsa di cavalli intorno all'isola", "Sconfiggere in duello il giovane Telemaco"),
            D("Chi aiutò Ulisse contro i Proci?", "Telemaco e due servi fedeli", "I Feaci",
              "I compagni tornati da Troia"),
            D("Quale segreto conosceva solo il vero Ulisse?", "Il letto era costruito su un tronco d'olivo",
              "Dove era nascosto il tesoro del palazzo", "Il nome del cane di Penelope"),
        ],
    ),
]
