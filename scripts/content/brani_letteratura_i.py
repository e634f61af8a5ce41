"""Literature passages for the first year of secondary school: the first texts in Italian, Dante, Petrarca,
Boccaccio."""

from brani_cantastorie import Brano, D

FILE = "BraniLetteraturaI.txt"
PAROLE = (250, 400)

BRANI = [
    Brano(
        "Dal latino al volgare",
        """
        La lingua italiana non è nata in un giorno preciso. Per molti secoli, in tutto l'impero romano, si
        parlò il latino; ma il latino della gente comune, quello che si usava al mercato, nei campi e in
        famiglia, era diverso da quello elegante degli scrittori, e cambiava lentamente da una regione
        all'altra. Dopo la caduta dell'impero d'Occidente, nel 476, questi cambiamenti crebbero. Nacquero così
        le lingue chiamate volgari, cioè parlate dal popolo, che in latino si diceva «vulgus». Dai volgari
        derivano l'italiano, il francese, lo spagnolo, il portoghese, il romeno e le altre lingue romanze.
        Per lungo tempo, però, chi sapeva scrivere continuò a usare il latino: era la lingua della Chiesa,
        delle leggi e della cultura. Per questo i primi documenti in volgare sono rari e preziosi. Uno dei più
        antichi è l'Indovinello veronese, scritto tra la fine dell'VIII e l'inizio del IX secolo da un
        copista sul margine di un libro di preghiere, e ritrovato nel Novecento nella Biblioteca Capitolare di
        Verona. È un piccolo enigma in una lingua a metà strada tra latino e volgare: parla di qualcuno che
        spinge dei buoi, ara un prato bianco, tiene un aratro bianco e semina un seme nero. La soluzione è la
        scrittura stessa: i buoi sono le dita, il prato è la pagina, l'aratro è la penna d'oca e il seme è
        l'inchiostro. Il primo documento sicuramente in volgare italiano è invece il Placito capuano,
        dell'anno 960. È il verbale di una causa giudiziaria a Capua, in cui il monastero di Montecassino
        doveva dimostrare di possedere da trent'anni alcune terre. Il giudice scrisse tutto in latino, tranne
        la frase pronunciata dai testimoni, che riportò nel volgare parlato, perché tutti potessero capirla.
        Nei secoli seguenti il volgare conquistò spazi sempre più grandi, fino a diventare, con Dante,
        Petrarca e Boccaccio, una lingua capace di esprimere la poesia più alta.
        """,
        [
            D("Che cosa significa la parola volgare?", "Parlato dal popolo", "Scritto dai poeti",
              "Usato dalla Chiesa"),
            D("Quale lingua usava per lungo tempo chi sapeva scrivere?", "Il latino", "Il greco",
              "Il francese"),
            D("Dove fu ritrovato l'Indovinello veronese?", "In una biblioteca di Verona",
              "Nel monastero di Montecassino", "In una chiesa di Capua"),
            D("Qual è la soluzione dell'Indovinello veronese?", "La scrittura", "Il lavoro dei campi",
              "La preghiera"),
            D("Che cosa rappresenta il seme nero nell'indovinello?", "L'inchiostro", "La terra", "Le dita"),
            D("In quale anno fu scritto il Placito capuano?", "Nel 960", "Nel 476", "Nel 1300"),
            D("Perché il giudice scrisse in volgare la frase dei testimoni?", "Perché tutti potessero capirla",
              "Perché non conosceva il latino", "Perché era una poesia"),
            D("Quali lingue derivano dai volgari latini?", "Le lingue romanze", "Le lingue germaniche",
              "Le lingue slave"),
        ],
    ),
    Brano(
        "Il Cantico di frate Sole",
        """
        Francesco nacque ad Assisi, in Umbria, intorno al 1182, figlio di un ricco mercante di stoffe. Da
        giovane amava le feste e sognava di diventare cavaliere, ma dopo una prigionia e una malattia cambiò
        completamente vita. Rinunciò davanti a tutti alle ricchezze del padre, scelse di vivere in povertà,
        di servire i poveri e i malati e di annunciare il Vangelo con la gioia e con l'esempio. Intorno a lui
        si radunarono molti compagni e nacque l'ordine dei frati minori, detti poi francescani. Negli ultimi
        anni della sua vita, tra il 1224 e il 1226, Francesco era malato e quasi cieco e soffriva molto. Proprio
        allora, secondo la tradizione nei pressi della chiesetta di San Damiano, compose il Cantico delle
        creature, detto anche Cantico di frate Sole. È una preghiera di lode a Dio, scritta nel volgare
        dell'Umbria perché potesse essere cantata e capita da tutti, non solo da chi conosceva il latino. In
        essa Francesco loda il Signore per mezzo di tutte le sue creature, che chiama fratelli e sorelle: il
        sole, che illumina il giorno e porta l'immagine di Dio; la luna e le stelle, chiare e belle; il vento
        e ogni tipo di tempo; l'acqua, utile e umile; il fuoco, forte e allegro; la terra, che ci nutre e
        produce frutti, fiori ed erba. Più tardi aggiunse le strofe dedicate a chi perdona per amore e
        sopporta le sofferenze in pace, e infine quella per la morte, che chiama sorella perché nessun uomo
        può sfuggirle. Il Cantico non ha rime regolari come le poesie che verranno dopo: è una prosa ritmata,
        con assonanze e ripetizioni che ricordano i salmi della Bibbia. È considerato uno dei primi grandi testi
        della letteratura italiana. Francesco morì nel 1226 e fu proclamato santo appena due anni dopo. Oggi
        è patrono d'Italia, e il suo sguardo pieno di meraviglia verso la natura è ancora molto amato.
        """,
        [
            D("In quale città nacque Francesco?", "Ad Assisi", "A Firenze", "A Roma"),
            D("Che lavoro faceva il padre di Francesco?", "Il mercante di stoffe", "Il cavaliere", "Il notaio"),
            D("In quale lingua è scritto il Cantico delle creature?", "Nel volgare umbro", "In latino",
              "In provenzale"),
            D("Perché Francesco scelse il volgare?", "Perché il Cantico fosse capito da tutti",
              "Perché non conosceva affatto il latino", "Perché glielo aveva chiesto il papa"),
            D("Come chiama Francesco le creature nel Cantico?", "Fratelli e sorelle", "Amici e compagni",
              "Servi e padroni"),
            D("Perché Francesco chiama sorella la morte?", "Nessun uomo può sfuggirle",
              "La morte è una creatura malvagia", "La morte arriva sempre di notte"),
            D("Che cosa ricorda lo stile del Cantico?", "I salmi della Bibbia", "Le canzoni dei cavalieri",
              "I poemi di Omero"),
        ],
    ),
    Brano(
        "La Scuola siciliana e il Dolce stil novo",
        """
        La prima vera scuola di poesia in volgare italiano nacque in Sicilia, alla corte dell'imperatore
        Federico II di Svevia, tra il 1230 e il 1250 circa. Federico, re di Sicilia e imperatore del Sacro
        Romano Impero, era un uomo di grande cultura: parlava molte lingue, amava la scienza e la caccia con il
        falcone, e volle intorno a sé studiosi e poeti. I poeti della sua corte non erano artisti di
        professione, ma funzionari dello Stato, giudici e notai, che nel tempo libero scrivevano versi
        d'amore. Prendevano a modello i trovatori della Provenza, in Francia, e cantavano l'amor cortese:
        l'innamorato serve la sua donna come un cavaliere serve il suo signore, e la donna è lontana,
        bellissima e spesso irraggiungibile. Il più importante di questi poeti fu il notaio Giacomo da
        Lentini, al quale si attribuisce l'invenzione del sonetto, la forma di quattordici versi che avrà
        una fortuna enorme in tutta Europa. Le loro poesie ci sono arrivate soprattutto attraverso copisti
        toscani, che le trascrissero adattandone le parole al proprio modo di parlare. Nella seconda metà
        del Duecento la poesia d'amore si spostò in Toscana e a Bologna. A Bologna il giudice Guido
        Guinizzelli scrisse una canzone che divenne il manifesto di un nuovo modo di far poesia: l'amore può
        nascere solo in un cuore nobile, e la nobiltà non dipende dalla famiglia in cui si nasce, ma dalla
        gentilezza dell'animo. Da questa idea nacque il Dolce stil novo, il nome che Dante stesso diede poi a
        questa poesia nella Commedia. Ne fecero parte a Firenze Guido Cavalcanti, grande amico di Dante, e il
        giovane Dante. Per gli stilnovisti la donna è simile a un angelo mandato dal cielo: il suo saluto
        rende migliori e avvicina a Dio chi la ama. Lo stile è dolce, cioè chiaro, musicale ed elegante.
        """,
        [
            D("Alla corte di quale sovrano nacque la Scuola siciliana?", "Federico II di Svevia", "Carlo Magno",
              "Roberto d'Angiò"),
            D("Chi erano i poeti della Scuola siciliana?", "Funzionari, giudici e notai",
              "Monaci e sacerdoti dei conventi", "Giullari che giravano le piazze"),
            D("A quali poeti si ispiravano i Siciliani?", "Ai trovatori della Provenza", "Ai poeti latini",
              "Ai poeti greci"),
            D("A chi si attribuisce l'invenzione del sonetto?", "A Giacomo da Lentini", "A Guido Cavalcanti",
              "A Federico II"),
            D("Quanti versi ha un sonetto?", "Quattordici", "Otto", "Dodici"),
            D("Secondo Guinizzelli, da che cosa dipende la nobiltà?", "Dalla gentilezza dell'animo",
              "Dalla famiglia in cui si nasce", "Dalla ricchezza"),
            D("Chi diede il nome al Dolce stil novo?", "Dante", "Guido Guinizzelli", "Giacomo da Lentini"),
            D("Com'è la donna per gli stilnovisti?", "Simile a un angelo mandato dal cielo",
              "Una regina lontana che ama la guerra", "Una pastorella dei campi"),
        ],
    ),
    Brano(
        "Dante Alighieri",
        """
        Dante Alighieri nacque a Firenze nel 1265, da una famiglia della piccola nobiltà. Aveva soltanto nove
        anni quando vide per la prima volta Beatrice, una bambina della sua età, figlia, secondo la tradizione,
        di Folco Portinari. La rivide nove anni più tardi e quel saluto lo riempì di una felicità che non
        dimenticò più. Beatrice sposò un altro uomo e morì giovanissima, nel 1290. Per lei Dante scrisse la
        Vita nova, un libretto che unisce prosa e poesie e racconta la storia del suo amore, trasformando
        Beatrice in una creatura quasi divina. Dante studiò filosofia e teologia e partecipò alla vita della
        sua città: combatté nella battaglia di Campaldino, nel 1289, e si dedicò alla politica, fino a
        diventare nel 1300 uno dei priori, i massimi magistrati di Firenze. In quegli anni la città era
        divisa tra due fazioni dei guelfi, i Bianchi e i Neri. Dante stava con i Bianchi. Alla fine del 1301,
        mentre si trovava a Roma in ambasceria presso il papa Bonifacio VIII, i Neri presero il potere. Nel
        1302 fu accusato ingiustamente, condannato a pagare una multa e poi, poiché non si presentò, al rogo
        se fosse tornato. Non rivide mai più Firenze. Da esule visse ospite di diverse corti, tra cui quella degli
        Scaligeri a Verona, e sentì tutta l'amarezza di dipendere dagli altri. Proprio l'esilio gli diede la
        forza di scrivere le sue opere maggiori: il Convivio, il De vulgari eloquentia, in cui difende la
        dignità della lingua volgare, la Monarchia e soprattutto la Commedia, il grande poema del viaggio
        nell'aldilà, a cui lavorò fino agli ultimi giorni. Morì a Ravenna nel settembre del 1321, ospite del
        signore della città, e lì è ancora sepolto. Per la ricchezza della sua lingua e la forza della sua
        poesia, Dante è chiamato il padre della lingua italiana.
        """,
        [
            D("In quale anno nacque Dante?", "Nel 1265", "Nel 1304", "Nel 1321"),
            D("Quanti anni aveva Dante quando vide Beatrice per la prima volta?", "Nove", "Diciotto", "Quindici"),
            D("Che cos'è la Vita nova?", "Un libro di prosa e poesie per Beatrice",
              "Un poema sul viaggio nell'aldilà", "Un trattato sulla lingua volgare"),
            D("A quale fazione apparteneva Dante?", "Ai guelfi Bianchi", "Ai guelfi Neri", "Ai ghibellini"),
            D("Dove si trovava Dante quando i Neri presero il potere?", "A Roma, presso il papa",
              "A Verona, presso gli Scaligeri", "A Ravenna"),
            D("Di che cosa parla il De vulgari eloquentia?", "Della dignità della lingua volgare",
              "Dell'amore per Beatrice", "Della battaglia di Campaldino"),
            D("Dove morì Dante?", "A Ravenna", "A Firenze", "A Verona"),
            D("Perché Dante è chiamato padre della lingua italiana?", "Per la ricchezza della sua lingua poetica",
              "Perché scrisse il primo vocabolario", "Perché insegnò l'italiano nelle scuole"),
        ],
    ),
    Brano(
        "Francesco Petrarca",
        """
        Francesco Petrarca nacque ad Arezzo nel 1304, dove il padre, un notaio fiorentino, viveva in esilio
        come Dante. Quando era ancora bambino la famiglia si trasferì ad Avignone, in Provenza, che in quegli
        anni era la sede dei papi. Il padre voleva che diventasse avvocato e lo mandò a studiare legge a
        Montpellier e a Bologna, ma Francesco amava soltanto la letteratura e i grandi scrittori latini come
        Cicerone e Virgilio. Il 6 aprile 1327, un giorno che il poeta ricorda come venerdì santo, nella chiesa di Santa Chiara ad Avignone, vide
        per la prima volta Laura, la donna che avrebbe cantato per tutta la vita. Laura non ricambiò mai il
        suo amore e morì di peste nel 1348, ma Petrarca continuò a scrivere per lei anche dopo la sua morte.
        Le sue poesie in volgare sono raccolte nel Canzoniere: trecentosessantasei componimenti, quasi tutti
        sonetti, che il poeta corresse e riordinò per tutta la vita. Il titolo latino che gli diede significa
        più o meno «frammenti di cose in volgare», perché Petrarca considerava più importanti le sue opere
        in latino, come il poema Africa, dedicato a Scipione l'Africano. Proprio per queste opere nel 1341
        ricevette a Roma, sul Campidoglio, la corona d'alloro dei poeti, come gli antichi. Nel Canzoniere
        Laura non è un angelo che porta a Dio come la Beatrice di Dante: è una donna bellissima e reale, e
        il poeta analizza i suoi sentimenti contrastanti, il desiderio e il senso di colpa, la gioia e la
        malinconia, il tempo che passa. Petrarca viaggiò molto, cercò nelle biblioteche antichi manoscritti
        latini dimenticati e amò la solitudine della campagna di Valchiusa. Trascorse gli ultimi anni ad
        Arquà, sui Colli Euganei, dove morì nel 1374, secondo la leggenda chino su un libro. Per il suo
        amore per i classici è considerato un precursore dell'Umanesimo, e il suo modo di scrivere poesie
        d'amore fu imitato in tutta Europa per secoli.
        """,
        [
            D("Dove nacque Francesco Petrarca?", "Ad Arezzo", "Ad Avignone", "A Firenze"),
            D("Perché la famiglia di Petrarca si trasferì ad Avignone?", "Era la sede dei papi",
              "Il padre vi aveva ereditato una casa", "Firenze era colpita dalla peste"),
            D("Dove vide Laura per la prima volta?", "Nella chiesa di Santa Chiara ad Avignone",
              "Nel duomo di Firenze durante la messa", "Sul Campidoglio a Roma durante una festa"),
            D("Quanti componimenti contiene il Canzoniere?", "Trecentosessantasei", "Cento", "Trentatré"),
            D("Quali opere Petrarca considerava più importanti?", "Quelle in latino", "Quelle in volgare",
              "Le lettere ai papi"),
            D("Che cosa ricevette Petrarca sul Campidoglio nel 1341?", "La corona d'alloro dei poeti",
              "Il titolo di cardinale", "Le chiavi della città di Roma"),
            D("In che cosa la Laura di Petrarca è diversa dalla Beatrice di Dante?", "È una donna reale, non un angelo",
              "È una donna che non è mai esistita", "È la regina di un paese lontano"),
            D("Di quale movimento culturale Petrarca è considerato un precursore?", "L'Umanesimo",
              "Il Romanticismo", "Il Verismo"),
        ],
    ),
    Brano(
        "Giovanni Boccaccio e il Decameron",
        """
        Giovanni Boccaccio nacque nel 1313 a Certaldo, in Toscana, o forse a Firenze, figlio di un mercante.
        Da ragazzo il padre lo mandò a Napoli a imparare il mestiere presso una grande compagnia di banchieri
        fiorentini. Il giovane Giovanni, però, preferiva i libri ai conti: frequentò la raffinata corte del
        re Roberto d'Angiò e cominciò a scrivere romanzi e poemi in volgare. Tornato a Firenze, nel 1348 vide
        la sua città devastata dalla peste nera, che uccise circa metà degli abitanti. Da quell'esperienza
        nacque il suo capolavoro, il Decameron, scritto negli anni seguenti. Il titolo, di origine greca,
        significa «dieci giornate». L'opera si apre proprio con la descrizione della peste a Firenze. In
        quei giorni terribili sette ragazze e tre ragazzi si incontrano nella chiesa di Santa Maria Novella
        e decidono di lasciare la città per rifugiarsi in una villa sulle colline. Per passare il tempo in
        modo sereno ogni giorno scelgono un re o una regina, che stabilisce l'argomento, e ciascuno racconta
        una novella. In dieci giornate le novelle sono cento. Questa storia che fa da cornice ai racconti
        serve a tenere insieme un mondo vastissimo: mercanti astuti e ingenui, nobili generosi, frati
        imbroglioni, donne intelligenti e innamorati sfortunati. Tutti, ricchi e poveri, devono fare i conti
        con la fortuna, l'amore e l'ingegno. In una novella famosa il cuoco Chichibio, che ha regalato una
        coscia di gru alla sua innamorata, si salva dall'ira del padrone con una risposta spiritosa; in
        un'altra il povero cavaliere Federigo degli Alberighi sacrifica il suo amato falcone per onorare la
        donna che ama. Boccaccio fu anche un grande ammiratore di Dante: ne scrisse una biografia e negli
        ultimi anni lesse e spiegò pubblicamente la Commedia ai Fiorentini. Fu amico di Petrarca, con cui
        condivise l'amore per i classici. Morì a Certaldo nel 1375. Con il Decameron diede alla prosa
        italiana un modello che fu imitato per secoli.
        """,
        [
            D("Perché Boccaccio andò a Napoli da ragazzo?", "Per imparare il mestiere dei banchieri",
              "Per studiare teologia all'università", "Per sfuggire alla peste di Firenze"),
            D("Che cosa significa la parola Decameron?", "Dieci giornate", "Cento novelle", "Dieci amici"),
            D("Quale evento fa da sfondo all'inizio del Decameron?", "La peste del 1348 a Firenze",
              "L'esilio di Dante", "La battaglia di Campaldino"),
            D("Quanti sono i giovani che lasciano Firenze?", "Dieci", "Sette", "Tre"),
            D("Quante novelle contiene il Decameron?", "Cento", "Dieci", "Trecentosessantasei"),
            D("Come si chiama la storia che tiene insieme le novelle?", "Cornice", "Prologo", "Canzone"),
            D("Che cosa sacrifica Federigo degli Alberighi?", "Il suo falcone", "Il suo cavallo", "La sua casa"),
            D("Quale poeta Boccaccio ammirava tanto da spiegarne l'opera in pubblico?", "Dante", "Virgilio",
              "Giacomo da Lentini"),
        ],
    ),
]
