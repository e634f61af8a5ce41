"""Epic passages for the third year of secondary school: the Divine Comedy and the Nibelung cycle."""

from brani_cantastorie import Brano, D

FILE = "BraniEpicaIIIMedia.txt"
PAROLE = (250, 400)

BRANI = [
    Brano(
        "La selva oscura",
        """
        La Commedia di Dante Alighieri racconta un viaggio immaginario nei tre regni dell'aldilà: l'Inferno,
        il Purgatorio e il Paradiso. È divisa in tre cantiche e cento canti, scritti in terzine di
        endecasillabi. L'aggettivo «Divina» venne dopo: lo usò per primo, per ammirazione, Giovanni
        Boccaccio, e solo molto più tardi entrò nel titolo. Il viaggio comincia nella settimana santa dell'anno 1300. Dante ha
        trentacinque anni, cioè è arrivato a metà della vita umana, che allora si pensava durasse settanta
        anni. Si ritrova smarrito in una selva buia e intricata, senza sapere come ci sia entrato. La selva
        è un'immagine del peccato e della confusione in cui l'uomo cade quando perde la strada del bene.
        Uscito a fatica dal bosco, Dante vede un colle con la cima illuminata dal sole e comincia a salire,
        pieno di speranza. Ma la strada gli è sbarrata da tre belve: prima una lonza, agile e dal pelo
        maculato, poi un leone che avanza a testa alta, affamato, infine una lupa magrissima, che sembra
        carica di ogni desiderio. Gli studiosi le interpretano come simboli dei vizi: la lussuria, la
        superbia e l'avidità. La lupa è la più terribile e respinge Dante verso il buio. Proprio allora gli
        appare una figura: è l'ombra del poeta latino Virgilio, l'autore dell'Eneide, che Dante considera il
        suo maestro. Virgilio gli spiega che per salvarsi non potrà salire direttamente il colle, ma dovrà
        compiere un altro viaggio, attraverso l'Inferno e il Purgatorio; per il Paradiso lo guiderà
        un'anima più degna di lui. Nel secondo canto Dante, preso dalla paura, esita: chi è lui per
        affrontare un'impresa concessa prima soltanto a Enea e a san Paolo? Virgilio allora gli rivela di
        essere stato mandato da Beatrice, la donna amata da Dante e morta giovane, che è scesa dal Paradiso
        apposta per aiutarlo, su richiesta della Vergine Maria e di santa Lucia. Rincuorato, Dante si mette
        in cammino dietro la sua guida. Virgilio rappresenta la ragione umana, che può condurre l'uomo fino
        a un certo punto; Beatrice la grazia e la fede, che lo portano fino a Dio.
        """,
        [
            D("In quale anno immagina Dante di compiere il suo viaggio?", "Nel 1300", "Nel 1265", "Nel 1321"),
            D("Quanti canti ha in tutto la Commedia?", "Cento", "Trentatré", "Novantanove"),
            D("Che cosa rappresenta la selva oscura?", "Il peccato e la confusione dell'uomo",
              "La città di Firenze divisa dalle lotte", "Il regno dei morti e dei diavoli"),
            D("Quale belva respinge Dante verso il buio?", "La lupa", "La lonza", "Il leone"),
            D("Chi è Virgilio?", "Il poeta latino autore dell'Eneide", "Un santo del Paradiso",
              "Un amico fiorentino di Dante"),
            D("Chi ha mandato Virgilio in aiuto di Dante?", "Beatrice", "San Paolo", "Enea"),
            D("Che cosa rappresenta Virgilio come guida?", "La ragione umana", "La fede", "La poesia d'amore"),
            D("Chi usò per primo l'aggettivo divina per la Commedia?", "Giovanni Boccaccio", "Dante stesso",
              "Francesco Petrarca"),
        ],
    ),
    Brano(
        "Paolo e Francesca",
        """
        Nel quinto canto dell'Inferno Dante e Virgilio scendono nel secondo cerchio. All'ingresso siede
        Minosse, il giudice infernale, che ascolta le colpe di ogni anima e la manda al suo posto
        attorcigliando la coda intorno al corpo tante volte quanti sono i cerchi che deve scendere. Nel
        secondo cerchio sono puniti i lussuriosi, coloro che si lasciarono dominare dalla passione d'amore
        contro la ragione. Come in vita furono travolti dai sentimenti, così ora sono trascinati senza
        sosta da una bufera che non si calma mai: è la legge del contrappasso, per cui la pena somiglia alla
        colpa. Tra quelle anime Dante riconosce regine famose dell'antichità, come Didone, Cleopatra ed
        Elena di Troia. Poi nota due anime che volano sempre insieme e chiede di parlare con loro. Una delle
        due è Francesca da Polenta, una nobildonna di Ravenna che era stata data in sposa, per ragioni
        politiche, a Gianciotto Malatesta, signore di Rimini. Francesca racconta che si innamorò del
        cognato Paolo, il fratello del marito. Un giorno i due stavano leggendo insieme, per passatempo, il
        romanzo di Lancillotto e della regina Ginevra; quando arrivarono al punto in cui i due amanti si
        baciano, anche Paolo, tremando, la baciò, e quel giorno non lessero più. Il marito li scoprì e li
        uccise entrambi. Francesca aggiunge che l'assassino è atteso nella Caina, la zona più profonda
        dell'Inferno, dove sono puniti i traditori dei parenti. Mentre lei parla, Paolo piange in silenzio.
        Dante è così turbato dalla loro storia, e forse dal pensiero di se stesso e delle sue letture
        d'amore, che perde i sensi e cade a terra svenuto. L'episodio è tra i più celebri della Commedia:
        Dante condanna il peccato, ma mostra una profonda pietà per chi lo ha commesso, e Francesca parla
        d'amore con parole dolcissime, simili a quelle dei poeti che Dante stesso aveva amato da giovane.
        """,
        [
            D("In quale cerchio dell'Inferno si trovano Paolo e Francesca?", "Nel secondo", "Nel nono",
              "Nel settimo"),
            D("Che cosa fa Minosse con la coda?", "Indica a quale cerchio va l'anima",
              "Frusta le anime dei dannati", "Chiude la porta dell'Inferno"),
            D("Come sono puniti i lussuriosi?", "Sono trascinati da una bufera senza fine",
              "Sono immersi fino al collo nel ghiaccio", "Bruciano dentro tombe infuocate"),
            D("Come si chiama la regola per cui la pena somiglia alla colpa?", "Contrappasso",
              "Purgazione", "Allegoria"),
            D("Chi era il marito di Francesca?", "Gianciotto Malatesta", "Paolo Malatesta", "Guido da Polenta"),
            D("Quale libro stavano leggendo Paolo e Francesca?", "Il romanzo di Lancillotto e Ginevra",
              "L'Eneide del poeta Virgilio", "Il Cantico delle creature di Francesco"),
            D("Dove è atteso, secondo Francesca, il suo assassino?", "Nella Caina",
              "Nel secondo cerchio", "Nel Purgatorio"),
            D("Che cosa succede a Dante alla fine del canto?", "Sviene per la commozione",
              "Scappa spaventato", "Rimprovera duramente Francesca"),
        ],
    ),
    Brano(
        "Il folle volo di Ulisse",
        """
        Nell'ottava bolgia dell'ottavo cerchio dell'Inferno sono puniti i consiglieri fraudolenti, coloro
        che usarono l'intelligenza per ingannare. Ognuno è avvolto in una fiamma, che lo nasconde come in
        vita il suo ingegno nascose la verità. Dante vede una fiamma divisa in due punte, come se salisse
        da un solo rogo per due persone: dentro ci sono Ulisse e Diomede, che scontano insieme gli inganni
        compiuti contro Troia, tra cui l'astuzia del cavallo di legno. Poiché erano greci e forse non
        avrebbero dato retta a lui, è Virgilio a interrogarli, e chiede a Ulisse di raccontare come sia
        morto. Con una voce che esce dalla punta più grande della fiamma, l'eroe racconta una storia che non
        si trova in Omero e che Dante ha immaginato. Dopo essersi liberato dalla maga Circe, Ulisse non
        tornò a Itaca: né l'affetto per il figlio, né il rispetto per il vecchio padre, né l'amore per la
        moglie Penelope riuscirono a vincere il suo desiderio di conoscere il mondo. Si mise in mare con una
        sola nave e pochi compagni fedeli, ormai anziani come lui, e navigò per tutto il Mediterraneo fino
        allo stretto dove Ercole aveva posto le sue colonne, il limite che nessun uomo doveva superare. Lì
        parlò ai compagni: ricordò loro che gli uomini non sono nati per vivere come bestie, ma per cercare
        la virtù e la conoscenza. Con quel breve discorso li infiammò tanto che nessuno volle più tornare
        indietro. Così i remi diventarono ali per un volo folle, oltre i confini del mondo conosciuto,
        nell'oceano deserto. Dopo cinque mesi di navigazione, videro all'orizzonte una montagna altissima,
        scura per la lontananza. Stavano per gioire, quando da quella terra nacque un vortice che fece
        girare la nave tre volte su se stessa e la inghiottì, finché il mare si richiuse sopra di loro.
        Quella montagna era il Purgatorio, che nessun vivo poteva raggiungere senza l'aiuto di Dio. Ulisse
        è per Dante un peccatore, ma anche l'immagine grandiosa del desiderio umano di sapere.
        """,
        [
            D("Chi è punito nell'ottava bolgia?", "I consiglieri fraudolenti",
              "I golosi e gli ingordi", "Gli avari e gli spreconi"),
            D("Come sono puniti questi peccatori?", "Ognuno è avvolto in una fiamma",
              "Sono sepolti nel ghiaccio", "Corrono sotto una pioggia di fuoco"),
            D("Chi si trova nella fiamma con Ulisse?", "Diomede", "Achille", "Enea"),
            D("Perché è Virgilio a parlare con Ulisse?", "Erano greci e forse non avrebbero ascoltato Dante",
              "Dante aveva troppa paura del fuoco", "Ulisse aveva chiesto di parlare con lui"),
            D("Che cosa spinse Ulisse a non tornare a Itaca?", "Il desiderio di conoscere il mondo",
              "La paura dell'ira di Poseidone", "L'odio per i Proci di Itaca"),
            D("Dove si trovavano le colonne d'Ercole?", "Nello stretto al limite del mondo conosciuto",
              "All'ingresso del porto della città di Troia", "Accanto all'isola della maga Circe"),
            D("Che cosa videro Ulisse e i compagni dopo cinque mesi?", "Una montagna altissima",
              "Le coste di Itaca", "Un'isola abitata da giganti"),
            D("Quale montagna era, secondo Dante?", "Il Purgatorio", "L'Olimpo", "L'Etna"),
        ],
    ),
    Brano(
        "Il conte Ugolino",
        """
        Il nono e ultimo cerchio dell'Inferno è un lago ghiacciato, il Cocito, dove sono imprigionati i
        traditori. Nella zona chiamata Antenora, quella dei traditori della patria e del proprio partito,
        Dante vede due dannati conficcati nel ghiaccio nella stessa buca: uno rode con furia la testa
        dell'altro. Il primo è il conte Ugolino della Gherardesca, che era stato signore di Pisa; il secondo
        è l'arcivescovo Ruggieri degli Ubaldini. Ugolino alza la bocca dal suo orribile pasto, la pulisce sui
        capelli del nemico e accetta di raccontare la sua storia, perché sia motivo di vergogna per il
        traditore. Non parla dei suoi tradimenti politici, che tutti a Pisa conoscevano, ma di ciò che
        nessuno sapeva: come era morto. Nel 1288 l'arcivescovo, dopo averlo ingannato, lo fece arrestare e
        rinchiudere in una torre insieme a due figli e due nipoti, ancora ragazzi. Dopo molti mesi di
        prigionia Ugolino fece un sogno che gli annunciava la fine. La mattina sentì inchiodare la porta
        della torre: nessuno avrebbe più portato da mangiare. Guardò i volti dei ragazzi senza riuscire né
        a parlare né a piangere, e per il dolore si morse le mani. I figli, credendo che lo facesse per la
        fame, gli offrirono se stessi perché si nutrisse di loro. Allora lui si calmò, per non renderli
        ancora più tristi. Il quarto giorno morì il primo e, tra il quinto e il sesto, gli altri tre, uno
        dopo l'altro, davanti ai suoi occhi. Ugolino, ormai cieco, li cercò a tentoni per due giorni, chiamandoli per nome; poi, dice
        con un verso rimasto misterioso, la fame fu più forte del dolore. Finito il racconto, torna a
        mordere il cranio del nemico. Dante esplode in una dura invettiva contro Pisa: anche se il conte
        aveva davvero tradito, la città non doveva punire con lui dei ragazzi innocenti. Il canto mostra
        come l'odio e la vendetta continuino all'Inferno per l'eternità, e lascia al lettore una pietà
        profonda per le vittime della crudeltà politica.
        """,
        [
            D("Com'è fatto il nono cerchio dell'Inferno?", "È un lago ghiacciato", "È un fiume di sangue bollente",
              "È una pianura di sabbia infuocata"),
            D("Chi è punito nell'Antenora?", "I traditori della patria e del partito",
              "I traditori dei parenti e della famiglia", "I ladri e i falsari di monete"),
            D("Chi è il dannato che Ugolino rode?", "L'arcivescovo Ruggieri", "Il figlio Gaddo",
              "Il poeta Virgilio"),
            D("Di quale città era stato signore Ugolino?", "Di Pisa", "Di Firenze", "Di Ravenna"),
            D("Perché Ugolino accetta di raccontare?", "Per far vergognare il suo nemico",
              "Per chiedere perdono a Dio", "Per avere notizie della sua famiglia"),
            D("Con chi fu rinchiuso Ugolino nella torre?", "Con due figli e due nipoti",
              "Con l'arcivescovo Ruggieri", "Con i suoi soldati"),
            D("Che cosa fecero i figli vedendo il padre mordersi le mani?", "Gli offrirono se stessi",
              "Cercarono di fuggire dalla torre", "Chiamarono aiuto dalla finestra"),
            D("Contro chi è rivolta l'invettiva di Dante alla fine del canto?", "Contro la città di Pisa",
              "Contro il conte Ugolino", "Contro la città di Firenze"),
        ],
    ),
    Brano(
        "Dal Purgatorio al Paradiso",
        """
        Usciti dall'Inferno attraverso una stretta galleria, Dante e Virgilio tornano a vedere le stelle
        all'alba della domenica di Pasqua. Si trovano sulla spiaggia di un'isola nell'emisfero opposto al
        nostro, da cui si alza la montagna del Purgatorio. Li accoglie Catone, un romano famoso per il suo
        amore della libertà, che custodisce l'isola. Al contrario dell'Inferno, il Purgatorio è un luogo di
        speranza: le anime che vi si trovano si sono pentite prima di morire e sono sicure di arrivare un
        giorno in Paradiso. La montagna è divisa in sette cornici, una per ciascuno dei sette vizi capitali,
        e salendo le anime si purificano. Dante porta sulla fronte sette P incise da un angelo, il segno dei
        peccati, e a ogni cornice una P viene cancellata. Sulla cima c'è il Paradiso terrestre, il giardino
        dove vissero Adamo ed Eva. Qui Virgilio, che è vissuto prima di Cristo e non può salire oltre,
        scompare, e appare Beatrice su un carro meraviglioso. Dante si immerge nei fiumi Letè ed Eunoè, che
        cancellano il ricordo del male e rafforzano quello del bene, ed è pronto a salire alle stelle.
        Il Paradiso di Dante è fatto di luce, di musica e di movimento. Con Beatrice il poeta sale attraverso
        nove cieli che ruotano intorno alla Terra, dalla Luna al cielo delle stelle fisse e al Primo Mobile,
        e incontra le anime dei beati, che gli appaiono come luci sempre più splendenti: tra loro il suo
        antenato Cacciaguida, che gli predice l'esilio, e i grandi santi della Chiesa. Infine arriva
        nell'Empireo, il cielo immobile dove si trova Dio, e i beati formano un'immensa rosa bianca. Lì
        Beatrice torna al suo posto e la nuova guida è san Bernardo, che rivolge una preghiera alla Vergine
        Maria perché conceda a Dante di vedere Dio. Nell'ultimo canto il poeta contempla per un istante il
        mistero divino, che le parole non riescono a descrivere, e sente la sua volontà mossa dallo stesso
        amore che fa girare il sole e tutte le stelle. Con la parola «stelle» finiscono tutte e tre le
        cantiche.
        """,
        [
            D("Quando Dante e Virgilio escono dall'Inferno?", "All'alba della domenica di Pasqua",
              "A mezzanotte di Natale", "Al tramonto del Venerdì Santo"),
            D("Chi custodisce l'isola del Purgatorio?", "Catone", "San Pietro", "Minosse"),
            D("Perché il Purgatorio è un luogo di speranza?", "Le anime sono sicure di arrivare in Paradiso",
              "Le anime possono tornare sulla Terra", "Non ci sono pene da scontare"),
            D("Che cosa significano le sette P sulla fronte di Dante?", "I sette vizi capitali",
              "I sette giorni del viaggio", "Le sette cornici già salite"),
            D("Perché Virgilio non può salire in Paradiso?", "È vissuto prima di Cristo",
              "Ha commesso un grave peccato", "Deve tornare sulla Terra"),
            D("Quale forma assumono i beati nell'Empireo?", "Di un'immensa rosa bianca",
              "Di una scala d'oro", "Di un grande albero fiorito"),
            D("Chi prega la Vergine perché Dante possa vedere Dio?", "San Bernardo", "Beatrice", "Cacciaguida"),
            D("Con quale parola finiscono le tre cantiche?", "Stelle", "Amore", "Luce"),
        ],
    ),
    Brano(
        "Sigfrido e il tesoro dei Nibelunghi",
        """
        Il Canto dei Nibelunghi è un poema epico scritto in tedesco antico intorno all'anno 1200 da un autore
        sconosciuto. Riprende leggende molto più antiche, nate tra i popoli germanici al tempo delle
        invasioni e di Attila, re degli Unni. Il suo eroe è Sigfrido, un principe venuto dalle terre del
        basso Reno. Da giovane aveva compiuto imprese straordinarie: aveva conquistato il tesoro dei
        Nibelunghi, insieme a un mantello magico che rendeva invisibili, e aveva ucciso un drago. Bagnandosi
        nel suo sangue era diventato invulnerabile, tranne in un punto tra le spalle, dove una foglia di
        tiglio si era posata sulla pelle. Sigfrido arrivò a Worms, alla corte dei Burgundi, per chiedere in
        sposa Crimilde, la sorella del re Gunther. Il re gliela promise a una condizione: che lo aiutasse a
        conquistare Brunilde, la fortissima regina d'Islanda, che sposava solo chi la batteva in gare di
        forza. Invisibile grazie al mantello, Sigfrido vinse le prove al posto di Gunther, e i due
        matrimoni furono celebrati insieme. Anni dopo, però, le due regine litigarono davanti alla cattedrale
        su chi avesse lo sposo più nobile, e Crimilde, per offendere la cognata, le rivelò che a vincerla era stato Sigfrido.
        Brunilde, umiliata, volle vendetta. Se ne incaricò Hagen, il fedele e spietato vassallo di Gunther.
        Fingendo di voler proteggere Sigfrido in battaglia, convinse Crimilde a cucire una piccola croce
        sulla veste del marito, proprio sopra il punto vulnerabile. Durante una caccia, mentre Sigfrido si
        chinava a bere a una sorgente, Hagen lo colpì alle spalle con una lancia. Poi si impadronì del tesoro
        e lo gettò nel Reno, dove secondo la leggenda si trova ancora. Crimilde non dimenticò. Molti anni
        dopo sposò Attila e invitò i Burgundi alla corte degli Unni: lì fece scoppiare una strage in cui
        morirono quasi tutti, compresi Gunther, Hagen e infine lei stessa. Il poema mostra quanto siano
        distruttivi l'orgoglio e la vendetta, che trascinano alla rovina un intero popolo.
        """,
        [
            D("In quale lingua è scritto il Canto dei Nibelunghi?", "In tedesco antico", "In francese antico",
              "In latino"),
            D("Come era diventato invulnerabile Sigfrido?", "Bagnandosi nel sangue di un drago",
              "Bevendo una pozione magica", "Indossando il mantello dei Nibelunghi"),
            D("Dove era rimasto vulnerabile Sigfrido?", "In un punto tra le spalle",
              "Sul tallone destro", "In mezzo alla fronte"),
            D("Chi voleva sposare Sigfrido?", "Crimilde, la sorella del re Gunther",
              "Brunilde, la regina d'Islanda", "Una principessa del popolo degli Unni"),
            D("Come aiutò Sigfrido il re Gunther?", "Vinse per lui le gare di Brunilde",
              "Uccise da solo i nemici dei Burgundi", "Gli regalò il tesoro dei Nibelunghi"),
            D("Che cosa fece cucire Hagen sulla veste di Sigfrido?", "Una piccola croce", "Una foglia di tiglio",
              "Lo stemma dei Burgundi"),
            D("Dove fu gettato il tesoro dei Nibelunghi?", "Nel Reno", "Nel mare d'Islanda", "In un pozzo di Worms"),
            D("Chi sposò Crimilde dopo la morte di Sigfrido?", "Attila, re degli Unni",
              "Hagen, il vassallo", "Gunther, il re di Worms"),
        ],
    ),
]
