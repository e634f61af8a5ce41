"""Storyteller passages for the first year of primary school: short fables and fairy tales, simple sentences."""

from brani_cantastorie import Brano, D

FILE = "BraniCantastorieIElementare.txt"
PAROLE = (150, 230)

BRANI = [
    Brano(
        "Il leone e il topolino",
        """
        In un grande bosco dorme un leone. È il re degli animali e tutti hanno paura di lui. Un topolino
        corre tra l'erba e, senza volerlo, passa proprio sul naso del leone. Il leone si sveglia e lo
        acchiappa con una zampa. «Ora ti mangio!» ruggisce. Il topolino trema e dice: «Ti prego, lasciami
        andare. Un giorno potrò aiutarti anch'io.» Il leone ride forte: «Tu, così piccolo, aiutare me?»
        Però è di buon umore, apre la zampa e lo lascia scappare. Passano alcuni giorni. Due cacciatori
        tendono una rete tra gli alberi. Il leone ci finisce dentro e non riesce più a uscire. Più si
        muove, più la rete lo stringe. Allora ruggisce così forte che tutto il bosco lo sente. Il
        topolino riconosce la sua voce e arriva di corsa. Con i suoi dentini rosicchia una corda, poi
        un'altra e un'altra ancora. Alla fine la rete si apre e il leone è libero. «Grazie, amico mio»
        dice il leone. «Ho capito che anche chi è piccolo può fare grandi cose.» Da quel giorno il
        leone e il topolino sono amici.
        """,
        [
            D("Dove dorme il leone?", "In un grande bosco", "In una grotta sul mare", "In una casa di legno"),
            D("Perché il leone si sveglia?", "Il topolino gli passa sul naso",
              "Un uccello canta sul ramo", "Comincia a piovere forte"),
            D("Che cosa fa il leone quando il topolino lo prega?", "Lo lascia andare",
              "Lo chiude in una gabbia", "Lo porta dai cacciatori"),
            D("Chi tende la rete tra gli alberi?", "Due cacciatori", "Due lupi", "Il topolino"),
            D("Come fa il topolino a liberare il leone?", "Rosicchia le corde con i dentini",
              "Chiama tutti gli animali del bosco", "Taglia la rete con un coltello"),
            D("Che cosa capisce il leone alla fine?", "Anche chi è piccolo può fare grandi cose",
              "I topi sono animali molto pericolosi", "È meglio dormire sempre di notte"),
        ],
    ),
    Brano(
        "La lepre e la tartaruga",
        """
        Una lepre corre veloce su e giù per il prato. Vede una tartaruga che cammina piano piano e la prende
        in giro: «Come sei lenta! Arriverai a casa domani!» La tartaruga non si arrabbia. Risponde
        tranquilla: «Facciamo una gara. Vediamo chi arriva prima alla grande quercia.» La lepre ride e
        accetta. Tutti gli animali del prato vengono a guardare. La volpe dà il via. La lepre parte come un
        razzo e in un attimo è lontanissima. La tartaruga invece cammina un passo dopo l'altro, senza mai
        fermarsi. La lepre si gira e non vede più la tartaruga. Pensa: «Ho tanto tempo. Mi riposo un po'
        sotto questo albero.» Si sdraia all'ombra e si addormenta. La tartaruga passa accanto alla lepre
        che dorme e continua piano piano. Quando la lepre si sveglia, il sole è già basso. Corre più forte
        che può, ma è troppo tardi: la tartaruga ha già toccato la grande quercia. Gli animali fanno festa
        alla tartaruga. La lepre, con le orecchie basse, capisce la lezione: chi va piano e non si ferma
        arriva lontano, e non bisogna mai prendere in giro gli altri.
        """,
        [
            D("Come cammina la tartaruga?", "Piano piano", "Saltando", "Di corsa"),
            D("Chi propone di fare una gara?", "La tartaruga", "La lepre", "La volpe"),
            D("Dove finisce la gara?", "Alla grande quercia", "Al fiume", "Nella tana della lepre"),
            D("Chi dà il via alla gara?", "La volpe", "Il leone", "La tartaruga"),
            D("Che cosa fa la lepre sotto l'albero?", "Si addormenta", "Mangia una carota", "Aspetta la volpe"),
            D("Chi vince la gara?", "La tartaruga", "La lepre", "Nessuno dei due"),
        ],
    ),
    Brano(
        "I tre porcellini",
        """
        Questa è la storia di tre porcellini fratelli. Un giorno lasciano la mamma e ognuno decide di costruire
        una casa tutta sua. Il primo porcellino ha fretta di giocare: raccoglie un po' di paglia e in poco
        tempo la casa è pronta. Il secondo porcellino usa dei rami di legno e finisce presto anche lui. Il
        terzo porcellino invece lavora tutto il giorno: mette un mattone sopra l'altro e costruisce una
        casa robusta, con un bel camino. I fratelli lo chiamano dalla finestra: «Vieni a giocare!» Ma lui
        risponde: «Prima finisco la mia casa.» Una sera arriva il lupo cattivo. Soffia forte sulla casa di
        paglia e la casa vola via. Il primo porcellino scappa dal fratello. Il lupo soffia sulla casa di
        legno e anche questa cade. I due porcellini corrono dal terzo fratello e si chiudono dentro la casa
        di mattoni. Il lupo soffia, soffia e soffia ancora, ma la casa non si muove. Allora prova a entrare
        dal camino. Il terzo porcellino però ha messo sul fuoco una pentola di acqua bollente. Il lupo ci
        cade dentro, salta fuori urlando e scappa nel bosco. Da quel giorno i tre porcellini vivono insieme
        nella casa di mattoni.
        """,
        [
            D("Con che cosa costruisce la casa il primo porcellino?", "Con la paglia", "Con i mattoni",
              "Con le pietre"),
            D("Con che cosa costruisce la casa il secondo porcellino?", "Con i rami di legno", "Con la paglia",
              "Con la sabbia"),
            D("Perché il terzo porcellino non va a giocare?", "Vuole prima finire la sua casa",
              "Ha mal di pancia", "Non ha voglia di vedere i fratelli"),
            D("Che cosa fa il lupo alle case?", "Soffia forte", "Le bagna con l'acqua", "Ci gira intorno"),
            D("Quale casa resta in piedi?", "La casa di mattoni", "La casa di paglia", "La casa di legno"),
            D("Da dove prova a entrare il lupo nell'ultima casa?", "Dal camino", "Dalla porta", "Dalla cantina"),
        ],
    ),
    Brano(
        "Cappuccetto Rosso",
        """
        In un villaggio vicino al bosco vive una bambina che porta sempre un cappuccio rosso. Per questo
        tutti la chiamano Cappuccetto Rosso. Un giorno la mamma le dice: «La nonna è malata. Portale questo cestino con il
        pane e la marmellata. Non lasciare il sentiero e non parlare con nessuno.» Nel bosco però
        Cappuccetto Rosso incontra il lupo. Il lupo è gentile e furbo e le chiede dove va. La bambina gli
        racconta tutto. Allora il lupo corre per una scorciatoia, arriva prima alla casa della nonna, la
        chiude nell'armadio, si mette la sua cuffia e si infila nel letto. Quando Cappuccetto Rosso entra,
        guarda la nonna e si stupisce: «Nonna, che orecchie grandi hai!» «Per sentirti meglio.» «Nonna,
        che occhi grandi hai!» «Per vederti meglio.» «Nonna, che bocca grande hai!» «Per mangiarti
        meglio!» grida il lupo, e salta giù dal letto. La bambina urla forte. Un cacciatore passa proprio
        lì vicino, sente le grida ed entra in casa. Il lupo scappa nel bosco e non torna più. Il cacciatore
        apre l'armadio e libera la nonna. Tutti e tre mangiano il pane e la marmellata, e Cappuccetto Rosso
        promette di ascoltare sempre i consigli della mamma.
        """,
        [
            D("Perché la bambina si chiama Cappuccetto Rosso?", "Porta sempre un cappuccio rosso",
              "Ha i capelli lunghi e rossi", "Abita in una casetta rossa"),
            D("Che cosa c'è nel cestino?", "Pane e marmellata", "Mele e formaggio", "Latte e biscotti"),
            D("Chi incontra Cappuccetto Rosso nel bosco?", "Il lupo", "Il cacciatore", "La volpe"),
            D("Dove chiude la nonna il lupo?", "Nell'armadio", "In cantina", "Nel pollaio"),
            D("Perché il lupo dice di avere le orecchie grandi?", "Per sentirla meglio", "Per vederla meglio",
              "Per farla ridere"),
            D("Chi salva la bambina e la nonna?", "Un cacciatore", "La mamma", "Un taglialegna con il cane"),
            D("Che cosa promette alla fine Cappuccetto Rosso?", "Di ascoltare i consigli della mamma",
              "Di non andare più dalla nonna", "Di diventare amica del lupo"),
        ],
    ),
    Brano(
        "Il brutto anatroccolo",
        """
        In una fattoria, vicino a uno stagno, mamma anatra cova le sue uova. Un giorno le uova si aprono e
        nascono tanti anatroccoli gialli. L'ultimo uovo, il più grande, si apre per ultimo. Ne esce un
        anatroccolo grigio, grosso e goffo. «Com'è brutto!» dicono le galline. Gli altri anatroccoli non
        vogliono giocare con lui e lo spingono via. Il brutto anatroccolo è tanto triste. Una mattina scappa
        dalla fattoria e va lontano. Cammina per i campi, si nasconde tra le canne del lago e passa un lungo
        inverno al freddo, tutto solo. Quando arriva la primavera, l'anatroccolo vede sul lago dei
        bellissimi uccelli bianchi, con il collo lungo. Sono cigni. Lui si avvicina con paura. Pensa: «Ora
        mi cacceranno via anche loro.» Abbassa la testa e guarda nell'acqua. Nell'acqua vede la sua
        immagine e non crede ai suoi occhi: non è più un anatroccolo grigio e goffo, è diventato un cigno
        bianco e bello come gli altri! I cigni gli nuotano intorno e lo accolgono con gioia. Alcuni bambini
        sulla riva gridano: «Guardate il cigno nuovo, è il più bello di tutti!» Il giovane cigno è felice.
        Finalmente ha trovato la sua famiglia.
        """,
        [
            D("Dove cova le uova mamma anatra?", "Vicino a uno stagno", "Sopra un albero", "In una grotta"),
            D("Di che colore è l'ultimo anatroccolo?", "Grigio", "Giallo", "Nero"),
            D("Perché l'anatroccolo è triste?", "Nessuno vuole giocare con lui", "Ha perso la mamma nel bosco",
              "Non sa nuotare"),
            D("Dove passa l'inverno l'anatroccolo?", "Tra le canne del lago", "Nella stalla della fattoria",
              "Nella casa dei bambini"),
            D("Quali uccelli vede sul lago in primavera?", "Dei cigni bianchi", "Delle galline",
              "Dei pappagalli colorati"),
            D("Che cosa vede l'anatroccolo nell'acqua?", "Di essere diventato un cigno",
              "Un pesce rosso molto grande", "La sua mamma anatra"),
        ],
    ),
]
