"""Storyteller passages for the second year of primary school: classic fables and fairy tales."""

from brani_cantastorie import Brano, D

FILE = "BraniCantastorieIIElementare.txt"
PAROLE = (160, 280)

BRANI = [
    Brano(
        "La cicala e la formica",
        """
        È estate e nei campi fa molto caldo. Una cicala sta tutto il giorno su un ramo d'ulivo e canta
        senza fermarsi mai. Sotto di lei passa una fila di formiche. Ogni formica porta sulla schiena un
        chicco di grano, un seme o una briciola di pane. «Perché lavorate così tanto con questo sole?»
        chiede la cicala. «Venite a cantare con me!» Una formica si ferma un momento e risponde: «Stiamo
        mettendo da parte il cibo per l'inverno. Quando arriverà il freddo, nei campi non ci sarà più
        niente da mangiare. Dovresti farlo anche tu.» La cicala ride: «L'inverno è lontano! Adesso voglio
        solo divertirmi.» E ricomincia a cantare. Passano i giorni e le settimane. Le foglie diventano
        gialle, poi cadono. Arriva la neve e copre i campi. La cicala ha freddo e ha tanta fame, ma non
        trova più niente. Allora va a bussare alla porta del formicaio. «Care formiche, per favore,
        datemi qualcosa da mangiare.» Le formiche la guardano e la formica dell'estate le chiede: «Che
        cosa facevi quando noi lavoravamo?» «Cantavo» risponde la cicala, e abbassa gli occhi. Le formiche
        però hanno buon cuore: la fanno entrare al caldo e le danno un po' di grano. In cambio la cicala
        canta per loro nelle lunghe sere d'inverno. Da quel giorno la cicala ha imparato che bisogna
        pensare anche al domani, e le formiche che una canzone rende più leggera la fatica.
        """,
        [
            D("Dove canta la cicala?", "Su un ramo d'ulivo", "Dentro il formicaio", "Sul tetto di una casa"),
            D("Che cosa portano le formiche sulla schiena?", "Semi, chicchi di grano e briciole",
              "Foglie secche per fare il nido", "Piccoli sassi per la loro tana"),
            D("Perché le formiche lavorano d'estate?", "Mettono da parte il cibo per l'inverno",
              "Devono costruire una casa nuova", "Vogliono vincere una gara"),
            D("Che cosa succede quando arriva l'inverno?", "La neve copre i campi e non c'è cibo",
              "La cicala trova un nuovo albero", "Le formiche partono per un viaggio"),
            D("Che cosa chiede la cicala alle formiche?", "Qualcosa da mangiare", "Di cantare con lei",
              "Un ramo per dormire"),
            D("Che cosa fa la cicala in cambio del grano?", "Canta per le formiche la sera",
              "Porta i semi al formicaio", "Pulisce le gallerie del formicaio"),
        ],
    ),
    Brano(
        "Hansel e Gretel",
        """
        Ai margini di un grande bosco vive un povero taglialegna con i suoi due figli, Hansel e Gretel.
        In casa c'è pochissimo da mangiare. Un giorno i due fratelli vanno nel bosco a raccogliere legna e
        Hansel, per ritrovare la strada, lascia cadere briciole di pane lungo il sentiero. Ma gli uccellini
        mangiano tutte le briciole e i bambini si perdono. Dopo aver camminato a lungo, arrivano davanti a una casetta
        incredibile: i muri sono di pan di zenzero, il tetto è di biscotto e le finestre sono di zucchero.
        Hanno tanta fame che cominciano a mangiarne dei pezzetti. Dalla porta esce una vecchina che sembra
        gentile e li invita a entrare. In realtà è una strega cattiva. Chiude Hansel in una gabbia per
        farlo ingrassare e obbliga Gretel a lavorare tutto il giorno. La strega vede poco, così ogni
        mattina tocca il dito di Hansel per capire se è diventato grasso. Il bambino, furbo, le fa toccare
        un ossicino di pollo, e la strega pensa che sia ancora magro. Un giorno la strega perde la pazienza
        e accende il forno. Chiede a Gretel di guardare dentro se è abbastanza caldo. Gretel finge di non
        capire: «Non so come si fa, me lo fai vedere?» Quando la strega si china davanti al forno, Gretel
        la spinge dentro e chiude lo sportello. Poi libera il fratello. Nella casa i due trovano uno
        scrigno pieno di perle e monete d'oro. Con l'aiuto di un'anatra bianca attraversano un fiume e
        ritrovano la strada di casa. Il papà li abbraccia piangendo di gioia, e da quel giorno non soffrono
        più la fame.
        """,
        [
            D("Che lavoro fa il papà di Hansel e Gretel?", "Il taglialegna", "Il pescatore", "Il fornaio"),
            D("Perché i bambini si perdono nel bosco?", "Gli uccellini mangiano le briciole di pane",
              "Si addormentano sotto un grande albero", "Un lupo li insegue tra gli alberi"),
            D("Di che cosa sono fatti i muri della casetta?", "Di pan di zenzero", "Di cioccolato bianco",
              "Di pietre colorate"),
            D("Perché la strega tocca il dito di Hansel?", "Vuole sapere se è ingrassato",
              "Vuole vedere se ha freddo", "Vuole mettergli un anello"),
            D("Che cosa fa toccare Hansel alla strega?", "Un ossicino di pollo", "Un bastoncino di legno",
              "Un biscotto"),
            D("Come fa Gretel a sconfiggere la strega?", "La spinge nel forno", "La chiude nella gabbia",
              "La fa perdere nel bosco"),
            D("Chi aiuta i bambini ad attraversare il fiume?", "Un'anatra bianca", "Un pescatore",
              "Il loro papà"),
        ],
    ),
    Brano(
        "Il gatto con gli stivali",
        """
        Un vecchio mugnaio lascia ai suoi tre figli tutto quello che ha. Al primo figlio va il mulino, al
        secondo l'asino e al più piccolo soltanto un gatto. Il ragazzo è molto triste: «Che cosa me ne
        faccio di un gatto?» Ma il gatto gli parla: «Non preoccuparti, padrone. Dammi un sacco e un paio di
        stivali e vedrai che farai fortuna.» Il ragazzo, stupito, gli dà quello che chiede. Il gatto, con
        i suoi stivali nuovi, va nel bosco e cattura un coniglio. Poi lo porta al re e dice: «Questo è un
        dono del mio signore, il Marchese di Carabà.» Il re è contento e ogni volta che il gatto torna con
        un regalo chiede notizie di questo marchese. Un giorno il gatto sa che il re e la principessa
        passeranno vicino al fiume. Dice al suo padrone di fare il bagno e nasconde i suoi vestiti poveri.
        Quando la carrozza arriva, il gatto grida: «Aiuto! Hanno rubato i vestiti al Marchese di Carabà!»
        Il re gli fa portare abiti bellissimi e lo invita in carrozza. Intanto il gatto corre avanti fino
        al castello di un orco cattivo, che sa trasformarsi in qualunque animale. «Scommetto che non sai
        diventare piccolo come un topo» dice il gatto. L'orco, per vantarsi, diventa un topolino e il
        gatto se lo mangia in un boccone. Quando la carrozza arriva, il gatto apre il portone: «Benvenuti
        nel castello del Marchese di Carabà!» Il figlio del mugnaio sposa la principessa e il gatto, da
        quel giorno, corre dietro ai topi solo per divertirsi.
        """,
        [
            D("Che cosa riceve il figlio più piccolo del mugnaio?", "Un gatto", "Il mulino", "Un asino"),
            D("Che cosa chiede il gatto al suo padrone?", "Un sacco e un paio di stivali",
              "Un cappello e una spada", "Un letto e una coperta"),
            D("Come chiama il gatto il suo padrone davanti al re?", "Marchese di Carabà", "Principe del mulino",
              "Conte del bosco"),
            D("Che cosa porta il gatto al re la prima volta?", "Un coniglio", "Un pesce", "Un mazzo di fiori"),
            D("Perché il re fa portare abiti bellissimi al ragazzo?", "Il gatto dice che gli hanno rubato i vestiti",
              "Il ragazzo ha vinto una gara a cavallo", "È il giorno del compleanno della principessa"),
            D("In che cosa si trasforma l'orco alla fine?", "In un topolino", "In un leone", "In un uccello"),
            D("Chi sposa la principessa?", "Il figlio del mugnaio", "L'orco", "Il figlio più grande"),
        ],
    ),
    Brano(
        "Il topo di campagna e il topo di città",
        """
        In una tana sotto un campo di grano vive un topo di campagna. La sua casa è semplice: un letto di
        paglia, qualche chicco di grano, un po' di formaggio e tante noci. Un giorno va a trovarlo suo
        cugino, il topo di città, elegante e con i baffi ben pettinati. Il topo di campagna prepara la
        cena migliore che può. Il cugino assaggia una noce e fa una smorfia: «Come fai a vivere così? In
        città io mangio dolci, prosciutto e formaggi di ogni tipo. Vieni con me e vedrai!» Il topo di
        campagna è curioso e parte con lui. La casa di città è enorme, con tappeti morbidi e lampadari
        luccicanti. In cucina, sopra una grande tavola, ci sono ancora i resti di una festa: torte, frutta
        e pane bianco. I due topi cominciano a mangiare. All'improvviso la porta si apre ed entra la cuoca
        con una scopa. I topi scappano e si nascondono in un buco nel muro, con il cuore che batte
        fortissimo. Appena tornano sulla tavola, arriva un grosso gatto che miagola e salta verso di loro.
        Di nuovo devono fuggire. Il topo di campagna è spaventato e dice: «Caro cugino, qui il cibo è
        buonissimo, ma io non riesco a mangiare con tutta questa paura. Preferisco le mie noci in pace.»
        Saluta il cugino e torna nella sua tana tranquilla sotto il grano. Per lui un pasto semplice e
        sereno vale più di tutte le torte del mondo.
        """,
        [
            D("Dove vive il topo di campagna?", "In una tana sotto un campo di grano",
              "In una casa con i tappeti", "In un buco nel muro della cucina"),
            D("Che cosa mangia il topo di campagna?", "Grano, formaggio e noci", "Torte e prosciutto",
              "Solo frutta"),
            D("Che cosa pensa il topo di città della cena del cugino?", "Che è troppo semplice",
              "Che è la più buona del mondo", "Che è troppo abbondante"),
            D("Chi entra in cucina con la scopa?", "La cuoca", "Il padrone di casa", "Il gatto"),
            D("Dove si nascondono i topi?", "In un buco nel muro", "Sotto il tappeto", "Dentro una torta"),
            D("Perché il topo di campagna torna a casa?", "In città ha troppa paura",
              "Il cibo della città non gli piace", "Il cugino lo manda via"),
        ],
    ),
    Brano(
        "Riccioli d'oro e i tre orsi",
        """
        In una casetta nel bosco vivono tre orsi: papà orso, che è grande e grosso, mamma orsa, di media
        grandezza, e un orsetto piccolo piccolo. Una mattina la mamma prepara la pappa d'avena, ma è troppo
        calda. «Facciamo una passeggiata mentre si raffredda» dice papà orso, e i tre escono. Poco dopo
        arriva una bambina con i capelli biondi e ricci, che tutti chiamano Riccioli d'oro. Vede la porta
        aperta ed entra. Sulla tavola ci sono tre ciotole. Assaggia la pappa della ciotola grande, ma è
        troppo calda. Quella della ciotola media è troppo fredda. Quella della ciotola piccola è giusta, e
        Riccioli d'oro la mangia tutta. Poi vuole sedersi. La sedia grande è troppo dura, quella media è
        troppo morbida, quella piccola è perfetta, ma appena si siede si rompe. Allora sale al piano di
        sopra, dove ci sono tre letti. Prova il letto grande e quello medio, ma non sono comodi. Nel letto
        piccolo si sente benissimo e si addormenta. I tre orsi tornano a casa. «Qualcuno ha mangiato la mia
        pappa!» dice l'orsetto. «E ha rotto la mia sedia!» Salgono le scale e trovano la bambina che dorme
        nel lettino. Riccioli d'oro si sveglia, vede i tre orsi e salta giù dal letto per la paura. Scappa
        dalla finestra e corre a casa senza voltarsi. Da quel giorno non entra più nelle case degli altri
        senza chiedere permesso.
        """,
        [
            D("Quanti orsi vivono nella casetta?", "Tre", "Due", "Quattro"),
            D("Perché gli orsi escono a fare una passeggiata?", "La pappa è troppo calda",
              "Devono cercare il miele", "Vogliono incontrare la bambina"),
            D("Perché la bambina si chiama Riccioli d'oro?", "Ha i capelli biondi e ricci",
              "Porta una collana d'oro", "Abita in una casa dorata"),
            D("Quale pappa mangia tutta Riccioli d'oro?", "Quella della ciotola piccola",
              "Quella della ciotola grande", "Quella della ciotola media"),
            D("Che cosa succede alla sedia piccola?", "Si rompe", "Si colora di rosso", "Scappa via"),
            D("Dove trovano la bambina i tre orsi?", "Nel letto dell'orsetto", "Sotto la tavola",
              "Nel giardino"),
            D("Che cosa impara Riccioli d'oro?", "A chiedere permesso prima di entrare",
              "A cucinare la pappa d'avena da sola", "A costruire sedie più robuste"),
        ],
    ),
]
