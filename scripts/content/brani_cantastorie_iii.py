"""Storyteller passages for the third year of primary school: fables, myths and legends."""

from brani_cantastorie import Brano, D

FILE = "BraniCantastorieIIIElementare.txt"
PAROLE = (180, 330)

BRANI = [
    Brano(
        "Il lupo e l'agnello",
        """
        Un caldo pomeriggio d'estate un lupo e un agnello arrivarono allo stesso ruscello per bere. Il lupo
        si fermò più in alto, dove l'acqua scendeva dalla collina; l'agnello, molto più in basso. Appena il
        lupo vide l'agnello, tenero e indifeso, gli venne una gran voglia di mangiarlo. Però voleva avere
        una scusa, per sembrare nel giusto. Così gridò con voce cattiva: «Perché mi sporchi l'acqua che sto
        bevendo?» L'agnello, tremando, rispose: «Come posso sporcarti l'acqua, signor lupo? Io sono più in
        basso e l'acqua scorre da te verso di me, non da me verso di te.» Il lupo capì che l'agnello aveva
        ragione, ma non si arrese. «Sei mesi fa tu hai parlato male di me!» disse. «Ma sei mesi fa io non
        ero ancora nato» rispose l'agnello. Il lupo, sempre più arrabbiato, urlò: «Allora è stato tuo
        padre! È la stessa cosa!» E senza ascoltare altro saltò addosso al povero agnello e lo divorò.
        Questa favola è molto antica: la raccontò Esopo in Grecia e, molti secoli dopo, il poeta latino
        Fedro la scrisse in versi. Ci insegna che chi è prepotente cerca sempre una scusa per fare del
        male, e che con chi non vuole ascoltare le buone ragioni a volte non bastano. Per questo è
        importante che nessuno resti da solo davanti a un prepotente: chi vede un'ingiustizia deve
        parlare e chiedere aiuto.
        """,
        [
            D("Perché il lupo e l'agnello vanno al ruscello?", "Per bere", "Per fare il bagno",
              "Per pescare"),
            D("Dove si trova l'agnello rispetto al lupo?", "Più in basso lungo il ruscello",
              "Più in alto sulla collina", "Sull'altra riva del fiume"),
            D("Di che cosa accusa per primo il lupo l'agnello?", "Di sporcargli l'acqua",
              "Di avergli rubato il cibo", "Di averlo svegliato"),
            D("Perché l'agnello non può avere parlato male del lupo sei mesi prima?", "Non era ancora nato",
              "Era lontano con il gregge", "Non sa parlare"),
            D("Chi raccontò per primo questa favola?", "Esopo", "Fedro", "Omero"),
            D("Che cosa insegna la favola?", "Il prepotente cerca sempre una scusa",
              "Non bisogna mai bere dai ruscelli", "I lupi e gli agnelli possono essere amici"),
        ],
    ),
    Brano(
        "Prometeo e il dono del fuoco",
        """
        Gli antichi Greci raccontavano che all'inizio del mondo gli uomini vivevano al freddo e al buio.
        Non sapevano cuocere il cibo, non potevano scaldarsi d'inverno e di notte avevano paura delle
        belve. Il fuoco apparteneva soltanto agli dèi, che abitavano sul monte Olimpo, e Zeus, il re degli
        dèi, non voleva darlo a nessuno. Un titano di nome Prometeo, però, voleva bene agli uomini e
        soffriva nel vederli così deboli. Un giorno salì di nascosto sull'Olimpo, avvicinò al fuoco degli
        dèi una canna cava di finocchio e ne fece entrare una piccola brace. Poi scese sulla terra con la
        canna ben stretta, senza che nessuno se ne accorgesse, e regalò il fuoco agli uomini. Da quel
        momento tutto cambiò: gli uomini impararono a cuocere la carne, a scaldarsi, a tenere lontani gli
        animali feroci e a lavorare i metalli per costruire attrezzi. Quando Zeus vide brillare tanti
        fuochi sulla terra, capì che cosa era successo e si infuriò. Per punire Prometeo lo fece
        incatenare a una rupe altissima sulle montagne del Caucaso. Ogni giorno un'aquila arrivava a
        tormentarlo e ogni notte le sue ferite guarivano, così la punizione non finiva mai. Dopo moltissimo
        tempo l'eroe Eracle, che i Romani chiamavano Ercole, passò di lì, uccise l'aquila con una freccia e
        spezzò le catene. Per i Greci Prometeo era il simbolo di chi sfida i potenti per aiutare gli altri.
        """,
        [
            D("Come vivevano gli uomini prima del dono di Prometeo?", "Al freddo e al buio",
              "In grandi città illuminate", "Sul monte Olimpo con gli dèi"),
            D("Chi era Zeus?", "Il re degli dèi", "Un titano amico degli uomini", "Un eroe greco"),
            D("In che cosa nascose Prometeo la brace?", "In una canna cava di finocchio",
              "In un vaso di terracotta", "In una borsa di pelle"),
            D("Che cosa impararono a fare gli uomini con il fuoco?", "A cuocere il cibo e lavorare i metalli",
              "A volare alti come gli uccelli", "A parlare ogni giorno con gli dèi"),
            D("Dove fu incatenato Prometeo?", "A una rupe sulle montagne del Caucaso",
              "In fondo al mare, tra gli scogli", "In una grotta sotto il monte Olimpo"),
            D("Chi liberò Prometeo?", "Eracle", "Zeus", "Un'aquila"),
            D("Di che cosa era simbolo Prometeo per i Greci?", "Di chi sfida i potenti per aiutare gli altri",
              "Di chi ama la ricchezza sopra ogni cosa", "Di chi obbedisce sempre agli dèi"),
        ],
    ),
    Brano(
        "Re Mida e il tocco d'oro",
        """
        Tanto tempo fa, in un regno dell'Asia chiamato Frigia, viveva un re di nome Mida. Era ricco, ma
        pensava sempre di non avere abbastanza oro. Un giorno alcuni contadini trovarono nei campi un
        vecchio che si era perso: era Sileno, il maestro del dio Dioniso. Mida lo riconobbe, lo ospitò nel
        suo palazzo per dieci giorni e poi lo riportò sano e salvo dal dio. Dioniso, contento, disse al re:
        «Chiedimi quello che vuoi e io te lo darò.» Mida non ci pensò due volte: «Fa' che tutto ciò che
        tocco diventi d'oro.» Il dio esaudì il desiderio. Mida, felicissimo, toccò un ramo e il ramo
        diventò d'oro; raccolse un sasso e anche il sasso divenne d'oro; sfiorò le colonne del palazzo e
        cominciarono a brillare. Poi, stanco e affamato, si sedette a tavola. Prese un pezzo di pane, ma
        appena lo portò alla bocca il pane si trasformò in un duro pezzo di metallo. Provò a bere un sorso
        d'acqua, e l'acqua diventò oro liquido. Il re capì di avere chiesto una cosa terribile: poteva
        avere tutto l'oro del mondo, ma sarebbe morto di fame e di sete. Allora alzò le braccia al cielo e
        pregò Dioniso di togliergli quel dono. Il dio ebbe pietà e gli disse di andare a lavarsi nel fiume
        Pattolo. Mida si immerse nell'acqua e il potere passò dalle sue mani al fiume. Da allora, dicevano
        gli antichi, la sabbia del Pattolo luccica di pagliuzze d'oro. E Mida imparò che ci sono cose più
        preziose dell'oro.
        """,
        [
            D("Dove regnava Mida?", "In Frigia", "In Egitto", "A Roma"),
            D("Perché Dioniso volle fare un regalo a Mida?", "Mida aveva aiutato il suo maestro Sileno",
              "Mida gli aveva costruito un tempio", "Mida aveva vinto una gara di canto"),
            D("Che cosa chiese Mida?", "Che tutto ciò che toccava diventasse d'oro",
              "Di vivere per sempre", "Di diventare il re di tutto il mondo"),
            D("Che cosa successe quando Mida provò a mangiare?", "Il pane diventò di metallo",
              "Il cibo sparì dalla tavola", "Il pane diventò di pietra grigia"),
            D("Perché il dono diventò terribile?", "Mida rischiava di morire di fame e di sete",
              "I sudditi volevano rubargli tutto l'oro", "L'oro spariva dopo un solo giorno"),
            D("Dove si lavò Mida per perdere il suo potere?", "Nel fiume Pattolo", "Nel mare", "In una fontana del palazzo"),
            D("Che cosa imparò Mida?", "Ci sono cose più preziose dell'oro",
              "L'oro non finisce mai", "Non bisogna ospitare gli stranieri"),
        ],
    ),
    Brano(
        "Il pifferaio di Hamelin",
        """
        Tanti secoli fa la città tedesca di Hamelin fu invasa dai topi. Erano migliaia: correvano nelle
        strade, rosicchiavano il pane nelle dispense, mordevano i sacchi di grano e spaventavano i bambini
        nelle culle. Gli abitanti non sapevano più che cosa fare e il sindaco era disperato. Un giorno
        arrivò in città uno strano forestiero, vestito con un mantello di tanti colori e con un piffero
        appeso alla cintura. «Io posso liberarvi dai topi» disse al sindaco «se mi pagherete mille monete
        d'oro.» Il sindaco promise subito. Il pifferaio uscì in strada e cominciò a suonare una musica
        dolce e strana. Da ogni casa, da ogni cantina e da ogni buco sbucarono i topi e lo seguirono in
        lunga fila. Lui camminò fino al fiume ed entrò nell'acqua: i topi gli andarono dietro e il fiume li
        portò via tutti. La città era salva. Quando però il pifferaio tornò a prendere il suo compenso, il
        sindaco, che era avaro, rise e gli offrì soltanto poche monete. Il pifferaio non disse nulla, ma i
        suoi occhi diventarono scuri. La mattina dopo, mentre i grandi erano in chiesa, il pifferaio
        suonò una musica nuova. Questa volta uscirono dalle case tutti i bambini della città, che lo
        seguirono ballando e ridendo fino a una montagna. La montagna si aprì, il pifferaio e i bambini
        entrarono e la roccia si richiuse dietro di loro. Si salvò soltanto un bambino zoppo, che era
        rimasto indietro e raccontò tutto. Gli abitanti piansero a lungo: avevano capito troppo tardi che
        una promessa si deve mantenere.
        """,
        [
            D("Che problema aveva la città di Hamelin?", "Era invasa dai topi", "Non aveva più acqua",
              "Era assediata dai nemici"),
            D("Quanto chiese il pifferaio per liberare la città?", "Mille monete d'oro",
              "Una casa nella piazza", "Un sacco di grano"),
            D("Come fece il pifferaio a portare via i topi?", "Suonò il piffero e i topi lo seguirono",
              "Mise delle trappole in ogni casa", "Portò in città cento gatti"),
            D("Dove finirono i topi?", "Nel fiume", "In una montagna", "In un bosco lontano"),
            D("Perché il pifferaio si vendicò?", "Il sindaco non mantenne la promessa",
              "I bambini lo avevano preso in giro", "Gli abitanti non ascoltarono la sua musica"),
            D("Chi seguì il pifferaio la seconda volta?", "Tutti i bambini della città",
              "I topi che erano rimasti", "Il sindaco e i suoi consiglieri"),
            D("Chi raccontò quello che era successo?", "Un bambino zoppo rimasto indietro",
              "Il sindaco avaro della città", "Il pifferaio in persona"),
            D("Che cosa capirono gli abitanti di Hamelin?", "Una promessa si deve mantenere",
              "I topi non fanno mai paura", "La musica è sempre pericolosa"),
        ],
    ),
    Brano(
        "Romolo e Remo",
        """
        Secondo un'antica leggenda, nella città di Alba Longa regnava il buon re Numitore. Suo fratello
        Amulio, avido di potere, lo cacciò dal trono e, per non avere rivali, obbligò la figlia di
        Numitore, Rea Silvia, a diventare sacerdotessa della dea Vesta, perché non potesse avere figli.
        Ma il dio Marte si innamorò di Rea Silvia e nacquero due gemelli: Romolo e Remo. Amulio, furioso,
        ordinò a un servo di gettarli nel fiume Tevere. Il servo ebbe pietà e li lasciò in una cesta sulla
        riva. La corrente portò la cesta fino ai piedi di un colle, dove si fermò tra le radici di un fico.
        Una lupa, che era scesa al fiume per bere, sentì i neonati piangere: invece di sbranarli, li
        allattò e li scaldò. Poco dopo il pastore Faustolo li trovò e li portò a casa, dove li crebbe con
        la moglie Acca Larenzia. Diventati grandi e forti, i gemelli scoprirono chi erano, tornarono ad
        Alba Longa, sconfissero Amulio e ridiedero il regno al nonno Numitore. Poi decisero di fondare una
        città tutta loro, proprio dove erano stati salvati. Per scegliere chi dovesse darle il nome,
        chiesero un segno agli dèi osservando il volo degli uccelli: Remo, dal colle Aventino, vide sei
        avvoltoi; Romolo, dal colle Palatino, ne vide dodici. Romolo tracciò con l'aratro il solco dei
        confini, ma Remo per sfida lo scavalcò, e nella lite che seguì fu ucciso dal fratello. Secondo la
        tradizione, così nacque Roma, il 21 aprile del 753 avanti Cristo.
        """,
        [
            D("Chi cacciò dal trono il re Numitore?", "Suo fratello Amulio", "Il dio Marte", "Il pastore Faustolo"),
            D("Chi era il padre di Romolo e Remo, secondo la leggenda?", "Il dio Marte", "Il re Numitore",
              "Il pastore Faustolo"),
            D("In quale fiume dovevano essere gettati i gemelli?", "Nel Tevere", "Nel Po", "Nell'Arno"),
            D("Chi allattò i gemelli?", "Una lupa", "Rea Silvia", "Una pecora del pastore"),
            D("Chi crebbe i gemelli?", "Il pastore Faustolo e sua moglie", "Il re Amulio",
              "I sacerdoti della dea Vesta"),
            D("Quanti avvoltoi vide Romolo dal Palatino?", "Dodici", "Sei", "Tre"),
            D("Quando fu fondata Roma secondo la tradizione?", "Il 21 aprile del 753 avanti Cristo",
              "Il primo gennaio dell'anno zero", "Il 25 dicembre del 476 dopo Cristo"),
        ],
    ),
]
