"""Storyteller passages for the fifth year of primary school: myths, legends and classic novels retold."""

from brani_cantastorie import Brano, D

FILE = "BraniCantastorieVElementare.txt"
PAROLE = (250, 400)

BRANI = [
    Brano(
        "Orfeo ed Euridice",
        """
        Nell'antica Grecia nessuno sapeva cantare come Orfeo. Figlio della musa Calliope, suonava la lira
        con tanta dolcezza che gli animali feroci si sdraiavano ai suoi piedi, gli alberi piegavano i
        rami per ascoltarlo e perfino i sassi sembravano commuoversi. Orfeo amava la ninfa Euridice e la
        sposò. La loro felicità, però, durò poco: un giorno Euridice, mentre correva in un prato, fu morsa
        da un serpente nascosto nell'erba e morì. Orfeo non riusciva ad accettare di averla perduta.
        Decise allora di fare quello che nessun vivo aveva mai osato: scendere nel regno dei morti per
        riportarla indietro. Attraverso una grotta arrivò alle rive di un fiume oscuro, dove il vecchio
        traghettatore Caronte trasportava le anime. Orfeo cominciò a suonare e Caronte, incantato, lo fece
        salire sulla barca. Anche Cerbero, il cane a tre teste che sorvegliava la porta degli Inferi,
        smise di ringhiare. Arrivato davanti ad Ade, il re dei morti, e alla regina Persefone, Orfeo cantò
        il suo dolore. Il suo canto era così triste che le anime piansero e i due sovrani si commossero.
        «Euridice potrà tornare con te» disse Ade «ma a una condizione: lei ti seguirà e tu non dovrai mai
        voltarti a guardarla finché non sarete usciti alla luce del sole.» Orfeo accettò e si mise in
        cammino lungo il sentiero ripido e buio. Euridice lo seguiva in silenzio. Orfeo non sentiva i suoi
        passi e, a ogni passo, il dubbio cresceva: e se Ade lo avesse ingannato? Quando la luce era ormai
        vicinissima, non resistette più e si girò. Fece appena in tempo a vedere il volto di Euridice, poi
        lei svanì come fumo, richiamata per sempre nel regno delle ombre. Orfeo tornò sulla terra da solo e
        da quel giorno la sua lira suonò soltanto canzoni di nostalgia. Il mito ci parla della forza
        dell'amore, ma anche di quanto sia difficile avere fiducia e saper aspettare.
        """,
        [
            D("Per che cosa era famoso Orfeo?", "Per il suo canto e la sua lira",
              "Per la sua forza in battaglia", "Per le sue navi velocissime"),
            D("Come morì Euridice?", "Fu morsa da un serpente", "Cadde da una rupe",
              "Si ammalò durante l'inverno"),
            D("Chi trasportava le anime sul fiume degli Inferi?", "Caronte", "Cerbero", "Ade"),
            D("Com'era fatto Cerbero?", "Era un cane a tre teste", "Era un serpente alato",
              "Era un gigante con un occhio solo"),
            D("Quale condizione pose Ade a Orfeo?", "Di non voltarsi a guardare Euridice",
              "Di non suonare mai più la lira", "Di restare per sempre negli Inferi"),
            D("Perché Orfeo si voltò?", "Non sentiva i passi di Euridice e dubitava",
              "Euridice lo chiamò ad alta voce", "Cerbero cominciò a corrergli dietro"),
            D("Che cosa successe quando Orfeo si voltò?", "Euridice svanì per sempre",
              "Euridice uscì con lui alla luce", "Ade lo chiuse negli Inferi"),
        ],
    ),
    Brano(
        "La piccola vedetta lombarda",
        """
        Questa storia fa parte del libro «Cuore», che Edmondo De Amicis pubblicò nel 1886. Il libro è il
        diario di un anno di scuola di un ragazzo di Torino, Enrico, e ogni mese il maestro racconta alla
        classe una storia di coraggio. Questa si svolge nel 1859, durante la guerra per liberare la
        Lombardia dagli Austriaci, pochi giorni dopo la battaglia di Solferino e San Martino. Un piccolo
        drappello di cavalleggeri italiani, guidato da un ufficiale, avanzava lentamente per la campagna
        deserta, cercando di scoprire dove si trovassero i nemici. Davanti a una casetta isolata, all'ombra
        degli alberi, videro un ragazzo di circa dodici anni che tagliava un ramo con il coltello.
        L'ufficiale gli chiese se avesse visto gli Austriaci. Il ragazzo disse di no, ma si offrì di
        aiutarli: era agile e poteva salire in cima a un frassino altissimo per guardare lontano. Salì
        sveltissimo fino ai rami più alti e cominciò a riferire quello che vedeva: in lontananza, sulla
        strada, luccicavano delle armi, e dei cavalli si muovevano tra i campi. Gli Austriaci però lo videro
        e spararono verso l'albero. I proiettili fischiarono tra le foglie. «Scendi subito!» gridò
        l'ufficiale. Il ragazzo non scese: voleva dire ancora dove fossero i nemici e indicò con il braccio
        un punto a sinistra. In quel momento fu colpito al petto e precipitò a terra. L'ufficiale corse da
        lui, ma non c'era più niente da fare. Commosso, lo avvolse nel proprio mantello e gli rese onore come
        a un soldato caduto. Poco dopo passò di lì un reparto di fanteria: i
        soldati videro il piccolo corpo sotto il mantello e, uno dopo l'altro, gli gettarono sopra dei
        fiori raccolti nei prati. Il racconto vuole insegnare l'amore per la patria e il coraggio di chi
        aiuta gli altri senza pensare a sé, anche se oggi sappiamo bene che nessun bambino dovrebbe mai
        trovarsi in mezzo a una guerra.
        """,
        [
            D("Chi scrisse il libro «Cuore»?", "Edmondo De Amicis", "Carlo Collodi", "Alessandro Manzoni"),
            D("In quale anno si svolge il racconto?", "Nel 1859", "Nel 1915", "Nel 1492"),
            D("Chi cercavano i cavalleggeri?", "I soldati austriaci", "Un ragazzo che si era perso",
              "Un cavallo fuggito"),
            D("Come aiutò i soldati il ragazzo?", "Salì su un albero per guardare lontano",
              "Li accompagnò fino al paese vicino", "Diede loro da mangiare e da bere"),
            D("Perché il ragazzo non scese subito dall'albero?",
              "Voleva dire ancora dove fossero i nemici", "Aveva paura di cadere", "Non sentiva la voce dell'ufficiale"),
            D("Con che cosa l'ufficiale avvolse il ragazzo?", "Con il proprio mantello", "Con una bandiera",
              "Con una coperta di lana"),
            D("Che cosa fecero i soldati della fanteria passando?", "Gettarono fiori sul ragazzo",
              "Spararono in aria per salutarlo", "Cantarono una canzone di guerra"),
        ],
    ),
    Brano(
        "Il canto di Natale",
        """
        A Londra, tanti anni fa, viveva Ebenezer Scrooge, un vecchio mercante ricchissimo e avaro. Non
        faceva mai l'elemosina, teneva il suo impiegato Bob Cratchit al freddo in ufficio con un fuocherello
        minuscolo e, quando il nipote Fred veniva ad augurargli buon Natale, gli rispondeva che il Natale era
        una sciocchezza. La sera della vigilia, nella sua casa buia, Scrooge vide comparire il fantasma di
        Jacob Marley, il suo vecchio socio morto sette anni prima. Marley trascinava una pesante catena fatta
        di casseforti e di libri dei conti. «Questa catena l'ho costruita io in vita, anello dopo anello,
        con il mio egoismo» disse. «Stanotte verranno a trovarti tre spiriti: è la tua ultima occasione.» Il
        primo, lo spirito dei Natali passati, riportò Scrooge alla sua infanzia solitaria e gli mostrò la
        ragazza che aveva amato e perduto perché pensava solo al denaro. Il secondo, lo spirito del Natale
        presente, lo portò nella povera casa dei Cratchit, dove la famiglia festeggiava con pochissimo ma con
        tanta allegria, e gli fece conoscere il piccolo Tim, il figlio più giovane, che era malato e
        camminava con una stampella. Il terzo spirito, silenzioso e coperto da un mantello nero, gli mostrò
        il futuro: una tomba abbandonata con il nome di Scrooge, che nessuno piangeva, e la casa dei
        Cratchit in lutto per il piccolo Tim. Scrooge si svegliò la mattina di Natale piangendo e ridendo
        insieme: era ancora vivo e poteva cambiare. Mandò ai Cratchit il tacchino più grosso del mercato,
        andò a pranzo dal nipote, aumentò lo stipendio a Bob e diventò per il piccolo Tim quasi un secondo
        padre. Da quel giorno tutti dissero che nessuno sapeva festeggiare il Natale meglio di lui. Il
        racconto fu scritto dall'inglese Charles Dickens nel 1843.
        """,
        [
            D("Che tipo di uomo era Scrooge all'inizio?", "Ricco e avaro", "Povero e generoso",
              "Allegro e spendaccione"),
            D("Chi era Bob Cratchit?", "L'impiegato di Scrooge", "Il nipote di Scrooge",
              "Il vecchio socio di Scrooge"),
            D("Di che cosa era fatta la catena di Marley?", "Di casseforti e libri dei conti",
              "Di campanelli d'argento e d'oro", "Di rami di agrifoglio e di vischio"),
            D("Quanti spiriti andarono a trovare Scrooge dopo Marley?", "Tre", "Due", "Sette"),
            D("Che cosa mostrò a Scrooge lo spirito del Natale presente?", "La festa povera e allegra dei Cratchit",
              "L'infanzia solitaria di Scrooge", "La tomba abbandonata di Scrooge"),
            D("Chi era il piccolo Tim?", "Il figlio più giovane di Bob Cratchit", "Il nipote di Scrooge",
              "Un bambino che vendeva tacchini"),
            D("Che cosa fece Scrooge la mattina di Natale?", "Mandò un grosso tacchino ai Cratchit",
              "Chiuse per sempre il suo ufficio", "Partì per un lungo viaggio per mare"),
            D("Chi scrisse il racconto?", "Charles Dickens", "Mark Twain", "Edmondo De Amicis"),
        ],
    ),
    Brano(
        "Tom Sawyer e lo steccato",
        """
        Tom Sawyer viveva con la zia Polly in una cittadina sulle rive del grande fiume Mississippi, in
        America. Era un ragazzino vivace, furbo e sempre pronto a inventare avventure, ma il lavoro proprio
        non gli piaceva. Un sabato mattina di sole, mentre tutti i suoi amici erano liberi di giocare, la
        zia Polly lo punì per una delle sue marachelle: doveva imbiancare tutto lo steccato di legno davanti
        a casa, lungo una trentina di metri e più alto di lui. Tom prese il secchio e il pennello e guardò lo
        steccato con disperazione. Gli sembrava infinito. Poco dopo vide arrivare Ben, un suo compagno, che
        mangiava una mela e lo prendeva in giro: «Ehi, Tom, ti tocca lavorare, eh?» A Tom venne un'idea
        geniale. Fece finta di non sentirlo e continuò a dare pennellate con grande attenzione, facendo un
        passo indietro per ammirare il lavoro come un pittore davanti a un quadro. «Lavorare? Questo non è
        lavoro» rispose. «Quante volte capita a un ragazzo di imbiancare uno steccato?» Ben smise di
        masticare e rimase a guardare. «Lasciami provare un po'» disse. Tom fece il difficile: la zia
        voleva un lavoro perfetto, e solo uno su mille avrebbe saputo farlo bene. Alla fine, in cambio della
        mela, gli cedette il pennello. Poi arrivarono altri ragazzi, e ognuno pagò per avere il suo turno:
        chi con un aquilone, chi con una biglia, chi con un pezzo di gesso o un girino in un barattolo.
        Nel pomeriggio lo steccato aveva ben tre mani di vernice e Tom, seduto all'ombra, era diventato
        ricchissimo di tesori da ragazzo. Senza saperlo aveva scoperto una legge: basta che una cosa sia
        difficile da ottenere perché tutti la desiderino. Questa scena fa parte del romanzo «Le avventure di
        Tom Sawyer», scritto dall'americano Mark Twain nel 1876.
        """,
        [
            D("Con chi viveva Tom Sawyer?", "Con la zia Polly", "Con i nonni", "Con il fratello maggiore"),
            D("Su quale fiume si trovava la cittadina di Tom?", "Sul Mississippi", "Sul Tamigi", "Sul Nilo"),
            D("Quale punizione ricevette Tom?", "Imbiancare lo steccato", "Restare chiuso in camera",
              "Pulire la stalla"),
            D("Che cosa stava mangiando Ben?", "Una mela", "Un panino", "Una fetta di torta"),
            D("Come convinse Tom gli amici a lavorare al suo posto?", "Fece sembrare il lavoro un privilegio",
              "Promise di dare loro dei soldi", "Chiese aiuto alla zia Polly"),
            D("Che cosa ricevette Tom dagli altri ragazzi?", "Un aquilone, biglie e altri tesori",
              "Monete d'argento e d'oro", "Libri, quaderni e matite"),
            D("Quale legge scoprì Tom?", "Ciò che è difficile da avere diventa desiderabile",
              "Chi lavora da solo finisce sempre prima", "I grandi hanno sempre ragione sui ragazzi"),
            D("Chi scrisse le avventure di Tom Sawyer?", "Mark Twain", "Charles Dickens", "Jules Verne"),
        ],
    ),
    Brano(
        "La spada nella roccia",
        """
        Secondo le antiche leggende della Britannia, quando morì il re Uther Pendragon il regno rimase senza
        un sovrano. I baroni più potenti si facevano la guerra l'uno contro l'altro, perché ognuno voleva la
        corona per sé, e il popolo soffriva. Nessuno sapeva che Uther aveva un figlio, Artù: appena nato, il
        bambino era stato affidato dal mago Merlino al buon cavaliere Ettore, che lo aveva cresciuto come un
        figlio insieme al suo vero figlio, Kay, senza conoscerne l'origine. Un giorno, davanti a una chiesa
        di Londra, comparve un grande masso con un'incudine e una spada piantata dentro. Sulla pietra c'era
        una scritta in lettere d'oro: chi fosse riuscito a estrarre la spada sarebbe stato il vero re.
        Molti cavalieri tentarono, tirando con tutte le forze, ma la spada non si mosse di un dito. Fu
        organizzato allora un grande torneo, a cui parteciparono cavalieri da tutto il regno. Anche Kay, che
        era appena diventato cavaliere, vi andò accompagnato dal giovane Artù, che gli faceva da scudiero.
        Arrivato al torneo, Kay si accorse di avere dimenticato la spada e mandò Artù a prenderla. La casa
        però era chiusa. Artù, per non deludere il fratello, passò davanti alla chiesa, vide la spada nella
        roccia e, senza pensarci, la estrasse con un gesto leggerissimo. Quando la consegnò a Kay, il
        cavaliere Ettore riconobbe subito la spada della pietra e chiese ad Artù di rimetterla al suo posto
        e di estrarla di nuovo davanti a tutti. Artù lo fece, una volta e poi ancora, mentre i cavalieri più
        forti fallivano. Alla fine i baroni e il popolo si inginocchiarono davanti a lui. Il ragazzo
        cresciuto come uno scudiero diventò il re Artù, che con Merlino al suo fianco riunì i cavalieri più
        valorosi attorno alla famosa Tavola Rotonda, dove nessuno sedeva più in alto degli altri.
        """,
        [
            D("Chi era il padre di Artù?", "Il re Uther Pendragon", "Il cavaliere Ettore", "Il mago Merlino"),
            D("A chi Merlino affidò Artù da bambino?", "Al cavaliere Ettore", "A un re straniero",
              "A una famiglia di pescatori"),
            D("Dove comparve la spada nella roccia?", "Davanti a una chiesa di Londra",
              "In mezzo a una foresta incantata", "Sulla cima di un monte altissimo"),
            D("Che cosa diceva la scritta sulla pietra?", "Chi estraeva la spada sarebbe stato re",
              "La spada apparteneva al mago Merlino", "Nessuno doveva mai toccare la spada"),
            D("Perché Artù estrasse la spada la prima volta?", "Kay aveva dimenticato la sua spada",
              "Voleva diventare re", "Merlino glielo aveva ordinato"),
            D("Che ruolo aveva Artù al torneo?", "Era lo scudiero di Kay", "Era il giudice del torneo",
              "Era il cavaliere più forte"),
            D("Perché la Tavola Rotonda era famosa?", "Nessuno sedeva più in alto degli altri",
              "Era tutta fatta d'oro massiccio", "Ci potevano sedere soltanto i re"),
        ],
    ),
]
