#!/usr/bin/env python3
"""Writes assets/tables/BraniComprensione.txt, the reading-comprehension passages and their questions.

Columns: titolo|testo, then one group of six columns per question: testo|a|b|c|d|corretta. The passages
run from the first primary year to the first secondary year, in that order, so the list the teacher sees
goes from the easiest to the hardest. Each question is written here as (question, right answer, three
wrong answers); the right answer is put among a..d at a place derived from the question's text, so it
is not always first and a regenerated table keeps the same order. Text rules as in brani_reader.py.

Usage: brani_comprensione.py            write the table and check it
       brani_comprensione.py --check    only check the table file already on disk
"""

import hashlib
import sys
from pathlib import Path

sys.dont_write_bytecode = True
from brani_comprensione_avanzati import BRANI_AVANZATI, brano  # noqa: E402
from brani_reader import controlla_campo, leggi_tabella  # noqa: E402

TABLE = Path(__file__).resolve().parents[2] / "assets" / "tables" / "BraniComprensione.txt"
GRUPPO = ["testo", "a", "b", "c", "d", "corretta"]
MIN_PAROLE, MAX_PAROLE = 150, 350
MIN_DOMANDE, MAX_DOMANDE = 5, 8
MIN_BRANI = 20


BRANI = [
    # Primaria, prima classe
    brano("Il gattino Pallino", """
Pallino è un gattino bianco con una macchia nera sulla coda. Vive in una casa gialla con Sofia e la sua famiglia.
Pallino ha gli occhi verdi e i baffi lunghi. La mattina Pallino dorme sul divano, vicino alla finestra, dove batte
il sole. A mezzogiorno mangia le crocchette dalla sua ciotola blu. Poi beve un po' d'acqua fresca. Il pomeriggio
Pallino ha voglia di giocare. Il suo gioco preferito è una pallina di lana rossa. Sofia la fa rotolare sul
pavimento e Pallino la rincorre. La prende con le zampe, la morde e la lancia lontano. A volte la pallina finisce
sotto il letto. Allora Pallino si infila sotto il letto e la cerca nel buio. Quando la trova, esce tutto felice,
con un po' di polvere sul naso. Sofia ride e lo prende in braccio. La sera Pallino è stanco. Si acciambella nella
sua cesta, chiude gli occhi e fa le fusa. Sofia gli dà la buonanotte con una carezza. Domani ci sarà un'altra
giornata di giochi.
""",
        ("Di che colore è Pallino?", "Bianco con una macchia nera sulla coda",
         "Nero con una macchia bianca sulla coda", "Tutto grigio", "Arancione a righe"),
        ("Dove dorme Pallino la mattina?", "Sul divano, vicino alla finestra",
         "Nella cesta, in cucina", "Sotto il letto", "Sul tappeto del bagno"),
        ("Qual è il gioco preferito di Pallino?", "Una pallina di lana rossa",
         "Un topolino di stoffa", "Una palla da calcio", "Una piuma colorata"),
        ("Perché Pallino ha la polvere sul naso?", "Perché è andato a cercare la pallina sotto il letto",
         "Perché è caduto dal divano", "Perché ha mangiato le crocchette", "Perché Sofia gli ha fatto uno scherzo"),
        ("Come si sente Pallino quando trova la pallina?", "Felice", "Triste", "Arrabbiato", "Spaventato"),
        ("Che cosa fa Pallino la sera?", "Si acciambella nella cesta e fa le fusa",
         "Esce in giardino a giocare", "Mangia le crocchette", "Rincorre la pallina"),
    ),
    brano("La torta di mele", """
Oggi è domenica e Marco aiuta il papà a fare una torta di mele. Prima si lavano bene le mani. Poi prendono tutto
quello che serve: la farina, lo zucchero, le uova, il burro, il latte e tre mele rosse. Il papà sbuccia le mele e
le taglia a fettine sottili. Marco rompe le uova in una grande ciotola. Una goccia di uovo gli cade sulla
maglietta e tutti e due ridono. Marco aggiunge lo zucchero e mescola con un cucchiaio di legno. Il papà versa il
latte, il burro sciolto e la farina. Marco mescola ancora, piano piano, finché l'impasto diventa morbido e liscio.
Versano l'impasto nella teglia e sopra sistemano le fettine di mela, una vicina all'altra, come i petali di un
fiore. Poi il papà mette la teglia nel forno caldo. «Non si tocca, il forno scotta!» dice. Dopo quaranta minuti in
cucina c'è un profumo buonissimo. La torta è gonfia e dorata. Quando si è raffreddata, Marco la porta in tavola. La
mamma e la sorellina Anna ne assaggiano una fetta. «È la torta più buona del mondo!» dice Anna.
""",
        ("Che giorno è?", "Domenica", "Sabato", "Lunedì", "Venerdì"),
        ("Con chi prepara la torta Marco?", "Con il papà", "Con la mamma", "Con la nonna", "Con la sorellina Anna"),
        ("Quante mele usano?", "Tre", "Due", "Cinque", "Una"),
        ("Perché Marco e il papà ridono?", "Perché una goccia di uovo cade sulla maglietta di Marco",
         "Perché la torta si è bruciata", "Perché Anna fa una smorfia", "Perché il cucchiaio si è rotto"),
        ("Come sistemano le fettine di mela?", "Una vicina all'altra, come i petali di un fiore",
         "Tutte ammucchiate al centro", "Dentro l'impasto, ben mescolate", "In fila, a forma di stella"),
        ("Perché il papà dice che il forno non si tocca?", "Perché il forno è caldo e scotta",
         "Perché il forno è rotto", "Perché la torta è già pronta", "Perché Marco ha le mani sporche"),
        ("Che cosa pensa Anna della torta?", "Che è la più buona del mondo",
         "Che è troppo dolce", "Che è un po' bruciata", "Che preferisce quella al cioccolato"),
    ),
    # Primaria, seconda classe
    brano("Il pesciolino Bollicina", """
In un grande lago di montagna viveva un pesciolino arancione di nome Bollicina. Era il più piccolo del suo gruppo e
per questo gli altri pesci non lo facevano mai giocare con loro. «Sei troppo piccolo, Bollicina, non riesci a
starci dietro!» gli dicevano, e nuotavano via veloci. Bollicina si nascondeva tra le alghe e si sentiva solo. Per
passare il tempo esplorava il lago da cima a fondo. Un giorno un grosso luccio affamato arrivò nella parte del lago
dove giocavano i pesci. Tutti scapparono spaventati e si infilarono tra le rocce, ma il luccio li seguiva ovunque.
Bollicina, che conosceva ogni angolo del lago, sapeva che sotto un vecchio tronco affondato c'era una fessura
strettissima. «Seguitemi!» gridò ai compagni. Li guidò fino al tronco e tutti entrarono nella fessura, uno dopo
l'altro. Il luccio provò a infilarsi anche lui, ma era troppo grosso e rimase fuori. Dopo un po' si stancò e se ne
andò. I pesci uscirono dal nascondiglio e circondarono Bollicina. «Grazie, ci hai salvati!» dissero. «Scusa se non
ti abbiamo mai fatto giocare con noi.» Da quel giorno Bollicina non fu più solo. Ora nuota sempre in mezzo al
gruppo, e quando c'è da scoprire un posto nuovo, è lui a fare strada.
""",
        ("Dove viveva Bollicina?", "In un grande lago di montagna",
         "Nel mare, vicino a una spiaggia", "In un acquario", "In un piccolo stagno in città"),
        ("Perché gli altri pesci non facevano giocare Bollicina?", "Perché era troppo piccolo",
         "Perché era dispettoso", "Perché era di un altro colore", "Perché nuotava troppo veloce"),
        ("Chi arrivò un giorno nel lago?", "Un grosso luccio affamato",
         "Un pescatore con la rete", "Un'anatra con i suoi piccoli", "Una tartaruga gigante"),
        ("Come faceva Bollicina a conoscere il nascondiglio sotto il tronco?",
         "Esplorava sempre il lago da solo", "Glielo aveva indicato la mamma", "Ci abitava da sempre",
         "Lo aveva visto in sogno"),
        ("Perché il luccio non riuscì a entrare nella fessura?", "Perché era troppo grosso",
         "Perché aveva paura del buio", "Perché Bollicina lo aveva morso", "Perché l'acqua era troppo fredda"),
        ("Come cambia la vita di Bollicina alla fine della storia?",
         "Non è più solo e guida il gruppo nei posti nuovi", "Va a vivere in un altro lago",
         "Diventa grande come il luccio", "Continua a nascondersi tra le alghe"),
    ),
    brano("Una giornata di pioggia", """
Bianca guarda fuori dalla finestra con il muso lungo. Piove da stamattina e la gita al parco con la zia è saltata.
«Che noia! Non c'è niente da fare» dice alla mamma. La mamma ci pensa un attimo, poi sorride. «Perché non andiamo a
esplorare la soffitta?» In soffitta Bianca non c'è mai stata. Salgono insieme una scala stretta che scricchiola a
ogni gradino. Lassù c'è un po' di buio e odore di vecchio. La mamma accende la luce e Bianca vede scatoloni, una
bicicletta senza ruote, un vecchio specchio e un baule di legno con le maniglie di ferro. Dentro il baule trovano
cappelli, sciarpe, un vestito a fiori e un paio di scarpe con il tacco. «Erano della nonna» spiega la mamma. Bianca
si prova un cappello enorme con una piuma blu e si guarda allo specchio. Sembra una signora di tanti anni fa! In
fondo al baule c'è anche un album di fotografie. Sfogliandolo, Bianca vede una bambina con le trecce che le
assomiglia tantissimo. «Chi è?» chiede. «Sono io, quando avevo la tua età» risponde la mamma. Bianca non ci può
credere. Restano in soffitta tutto il pomeriggio a guardare foto e a raccontarsi storie. Quando scendono per la
cena, fuori piove ancora. Ma a Bianca non importa più.
""",
        ("Perché Bianca all'inizio è di cattivo umore?", "Perché piove e la gita al parco è saltata",
         "Perché ha litigato con un'amica", "Perché ha mal di pancia", "Perché deve fare i compiti"),
        ("Che cosa propone la mamma?", "Di esplorare la soffitta",
         "Di guardare un film", "Di andare al parco con l'ombrello", "Di preparare una torta"),
        ("Che cosa c'è dentro il baule?", "Vestiti, cappelli, scarpe e un album di fotografie",
         "Giocattoli e libri di scuola", "Piatti e bicchieri", "Attrezzi da lavoro"),
        ("Di chi erano i vestiti trovati nel baule?", "Della nonna", "Della zia", "Di una vicina di casa",
         "Del papà"),
        ("Chi è la bambina con le trecce nella fotografia?", "La mamma da piccola",
         "La nonna da piccola", "La zia", "Una compagna di scuola di Bianca"),
        ("Perché alla fine a Bianca non importa più che piova?",
         "Perché ha passato un bel pomeriggio con la mamma", "Perché domani andrà al parco",
         "Perché ha smesso di piovere", "Perché la zia è venuta a trovarla"),
    ),
    brano("Il nuovo compagno", """
Il primo giorno dopo le vacanze di Natale, la maestra Elena entrò in classe insieme a un bambino che nessuno
conosceva. Era magro, con i capelli neri e ricci e uno zaino verde più grande di lui. «Bambini, vi presento Karim»
disse la maestra. «Viene dal Marocco e da oggi sarà il vostro compagno.» Karim teneva gli occhi bassi e non diceva
una parola. La maestra lo fece sedere vicino a Tommaso, nel banco accanto alla finestra. Durante la lezione Tommaso
notò che Karim non capiva bene le parole italiane, ma quando la maestra scrisse alla lavagna le operazioni di
matematica, il nuovo compagno le risolse in un attimo, prima di tutti. All'intervallo Karim restò seduto al suo
posto, da solo, a mangiare la merenda. Tommaso esitò, poi prese il suo pallone e gli si avvicinò. «Vuoi giocare con
noi?» gli chiese, indicando il pallone. Karim alzò la testa e fece un grande sorriso. In cortile si scoprì che
correva velocissimo e che sapeva fare dei palleggi incredibili. Alla fine dell'intervallo tutti volevano averlo
nella propria squadra. Tornando in classe, Karim disse a Tommaso la sua prima frase in italiano: «Grazie, amico».
Nei mesi seguenti Tommaso lo aiutò con le parole difficili e Karim aiutò Tommaso con la matematica.
""",
        ("Quando arriva Karim nella classe?", "Il primo giorno dopo le vacanze di Natale",
         "Il primo giorno di scuola, a settembre", "Il giorno prima delle vacanze", "Alla fine dell'anno scolastico"),
        ("Da dove viene Karim?", "Dal Marocco", "Dall'Egitto", "Dalla Francia", "Dalla Spagna"),
        ("Perché Karim all'inizio non parla?", "Perché non conosce ancora bene l'italiano",
         "Perché ha mal di gola", "Perché è arrabbiato con la maestra", "Perché non vuole andare a scuola"),
        ("In quale materia Karim è bravissimo?", "In matematica", "In disegno", "In musica", "In storia"),
        ("Che cosa fa Tommaso durante l'intervallo?", "Invita Karim a giocare a pallone",
         "Mangia la merenda da solo", "Resta in classe a studiare", "Va a parlare con la maestra"),
        ("Quale fu la prima frase in italiano di Karim?", "«Grazie, amico»",
         "«Ciao a tutti»", "«Vuoi giocare?»", "«Mi chiamo Karim»"),
        ("Come si aiutano i due bambini nei mesi seguenti?",
         "Tommaso aiuta Karim con l'italiano e Karim aiuta Tommaso con la matematica",
         "Giocano a pallone invece di studiare", "Karim insegna a Tommaso a correre veloce",
         "Fanno i compiti insieme alla maestra Elena"),
    ),
    # Primaria, terza classe
    brano("Il drago che aveva paura del buio", """
Sulla cima di una montagna viveva un drago di nome Fiammetto. Era grande, verde e coperto di squame lucenti, e
dalla bocca sapeva sputare fiamme altissime. Gli abitanti del villaggio ai piedi della montagna avevano paura di
lui. Nessuno sapeva, però, che Fiammetto aveva un segreto: aveva una paura terribile del buio. Ogni sera, quando il
sole tramontava, accendeva con il suo fuoco un falò davanti alla grotta e restava sveglio fino all'alba per non
ritrovarsi al buio. Per questo, di giorno, era sempre stanco e di cattivo umore. Una notte d'inverno una bambina
del villaggio, Lucia, si perse nel bosco mentre cercava la sua capretta. Vide in lontananza la luce del falò e,
anche se tremava di paura, salì fino alla grotta. Quando vide il drago, gli chiese con un filo di voce se poteva
scaldarsi un po'. Fiammetto, che non aveva mai parlato con nessuno, fu così contento di avere compagnia che le
raccontò il suo segreto. Lucia non rise. «Anch'io avevo paura del buio» disse. «Poi la nonna mi ha insegnato a
guardare le stelle. Nel buio ci sono le cose più belle.» Passarono la notte a contare le stelle e a dare loro dei
nomi. All'alba Fiammetto prese Lucia sulla schiena e volò verso il villaggio. Dall'alto vide anche la capretta,
rifugiata sotto un abete, e la riportò a casa insieme alla bambina. Gli abitanti capirono che il drago era buono.
Da allora Fiammetto non accende più il falò ogni notte: una volta alla settimana Lucia sale alla grotta e insieme
guardano il cielo.
""",
        ("Qual era il segreto di Fiammetto?", "Aveva paura del buio",
         "Non sapeva sputare fuoco", "Non sapeva volare", "Non aveva una grotta"),
        ("Perché Fiammetto di giorno era sempre stanco e di cattivo umore?",
         "Perché restava sveglio tutta la notte accanto al falò", "Perché lavorava nei campi del villaggio",
         "Perché gli abitanti lo disturbavano", "Perché non trovava niente da mangiare"),
        ("Perché Lucia era nel bosco di notte?", "Cercava la sua capretta e si era persa",
         "Voleva vedere il drago", "Era scappata di casa", "Raccoglieva la legna per il fuoco"),
        ("Come fece Lucia a trovare la grotta?", "Vide la luce del falò",
         "Seguì le impronte del drago", "Gliela indicò la capretta", "Conosceva già la strada"),
        ("Che cosa aveva insegnato la nonna a Lucia?", "A guardare le stelle",
         "Ad accendere il fuoco", "A parlare con gli animali", "A non uscire mai di sera"),
        ("Perché gli abitanti del villaggio capirono che il drago era buono?",
         "Perché aveva riportato a casa Lucia e la capretta", "Perché aveva smesso di sputare fuoco",
         "Perché aveva regalato loro le stelle", "Perché era andato a vivere su un'altra montagna"),
        ("Quale insegnamento si può ricavare dalla storia?",
         "Anche chi sembra forte può avere paura, e un amico aiuta a superarla",
         "Bisogna sempre stare lontani dai draghi", "Non si deve mai uscire di notte",
         "Chi ha paura del buio deve dormire con la luce accesa"),
    ),
    brano("Il mercato del sabato", """
Ogni sabato mattina la piazza del paese di Chiara si trasforma. Già alle sei arrivano i furgoni dei venditori, che
montano i banchi e sistemano la merce sotto grandi tende colorate. Quando Chiara arriva con il nonno, verso le
nove, il mercato è pieno di gente e di voci. Il primo banco è quello della frutta e verdura del signor Aldo, che
grida: «Pomodori freschi, pesche dolci come il miele!». Il nonno compra un chilo di pesche, due melanzane e un mazzo
di basilico. Poi passano davanti al banco del formaggio, dove la signora Rita fa sempre assaggiare a Chiara un
pezzetto di pecorino. Più avanti c'è il banco dei fiori, che profuma di rose e di gelsomino, e quello delle scarpe,
dove il nonno si ferma sempre a guardare senza comprare mai niente. Il posto preferito di Chiara, però, è il banco
del signor Gino, che vende libri usati. Lì si trovano fumetti, romanzi e vecchi atlanti con le copertine un po'
rovinate. Chiara ha messo da parte le sue monete per tutta la settimana e oggi compra un libro di avventure con un
veliero disegnato sulla copertina. Verso mezzogiorno i venditori cominciano a smontare i banchi, e il nonno e
Chiara tornano a casa con la borsa piena. Durante il pranzo, mentre la nonna serve la pasta con le melanzane,
Chiara ha già letto il primo capitolo. Il nonno le strizza l'occhio: «La prossima settimana tocca a me scegliere
un libro da Gino».
""",
        ("Quando si svolge il mercato?", "Il sabato mattina",
         "La domenica pomeriggio", "Tutti i giorni della settimana", "Il sabato sera"),
        ("Con chi va al mercato Chiara?", "Con il nonno", "Con la mamma", "Con la nonna", "Con un'amica"),
        ("Che cosa compra il nonno al banco della frutta e verdura?", "Pesche, melanzane e basilico",
         "Pomodori, patate e cipolle", "Mele, pere e insalata", "Soltanto un mazzo di fiori"),
        ("Che cosa fa la signora Rita quando arriva Chiara?", "Le fa assaggiare un pezzetto di pecorino",
         "Le regala una rosa", "Le vende un libro", "Le offre una pesca"),
        ("Che cosa vende il signor Gino?", "Libri usati", "Formaggi", "Scarpe", "Fiori"),
        ("Perché Chiara ha messo da parte le monete durante la settimana?", "Per comprare un libro al mercato",
         "Per regalare dei fiori alla nonna", "Per comprarsi delle scarpe nuove", "Per pagare la spesa del nonno"),
        ("Che cosa prepara la nonna per pranzo?", "La pasta con le melanzane",
         "La pizza al pomodoro", "La minestra di verdure", "Il riso al basilico"),
        ("Che cosa si capisce dalle parole del nonno alla fine?", "Che anche a lui piace leggere",
         "Che non vuole più andare al mercato", "Che il libro di Chiara era troppo caro",
         "Che preferisce comprare le scarpe"),
    ),
    brano("La farfalla, dall'uovo alle ali", """
Le farfalle sono tra gli insetti più belli, ma non nascono così come le vediamo volare tra i fiori. Durante la loro
vita cambiano forma completamente, passando attraverso quattro fasi. Questo cambiamento si chiama metamorfosi.
Tutto comincia con un uovo, piccolo come la punta di uno spillo. La femmina lo depone su una foglia, scegliendo la
pianta di cui il piccolo si dovrà nutrire. Dopo qualche giorno dall'uovo esce un bruco, cioè la larva della
farfalla. Il bruco ha il corpo lungo e morbido, molte zampette e un grande appetito: passa le giornate a mangiare
foglie e cresce in fretta. Poiché la sua pelle non si allarga, la cambia più volte, come se si togliesse un vestito
diventato stretto. Quando ha finito di crescere, il bruco si appende a un ramo e si chiude dentro un involucro
duro: diventa una crisalide. Da fuori sembra che non succeda niente, ma all'interno il corpo del bruco si trasforma
completamente. Dopo alcune settimane l'involucro si apre e ne esce una farfalla adulta. All'inizio le sue ali sono
stropicciate e bagnate. La farfalla resta ferma, le apre lentamente e aspetta che si asciughino. Poi, finalmente,
spicca il volo. La farfalla adulta non mangia più foglie: con la proboscide, un tubicino lungo e sottile che tiene
arrotolato sotto il capo, succhia il nettare dei fiori. Mentre passa da un fiore all'altro trasporta il polline e
aiuta le piante a riprodursi. La femmina, infine, deporrà le sue uova su una foglia, e il ciclo ricomincerà.
""",
        ("Come si chiama il cambiamento di forma della farfalla?", "Metamorfosi",
         "Migrazione", "Impollinazione", "Letargo"),
        ("Qual è l'ordine giusto delle fasi?", "Uovo, bruco, crisalide, farfalla",
         "Bruco, uovo, farfalla, crisalide", "Crisalide, uovo, bruco, farfalla", "Uovo, crisalide, bruco, farfalla"),
        ("Perché la femmina depone le uova su una pianta scelta con cura?",
         "Perché il bruco dovrà nutrirsi delle sue foglie", "Perché quella pianta ha i fiori più belli",
         "Perché lì le uova restano al caldo tutto l'inverno", "Perché è la pianta più alta del prato"),
        ("Perché il bruco cambia più volte la pelle?", "Perché cresce e la sua pelle non si allarga",
         "Perché la pelle si sporca", "Perché d'inverno fa freddo", "Perché vuole cambiare colore"),
        ("Che cosa succede dentro la crisalide?", "Il corpo del bruco si trasforma completamente",
         "Il bruco dorme per tutto l'inverno", "Il bruco mangia le foglie che ha raccolto",
         "Nascono tante piccole uova"),
        ("Perché la farfalla appena uscita resta ferma?", "Aspetta che le ali si aprano e si asciughino",
         "Ha paura di volare", "Sta succhiando il nettare", "Sta cercando una foglia per le uova"),
        ("Con che cosa si nutre la farfalla adulta?", "Con la proboscide succhia il nettare dei fiori",
         "Con le zampette raccoglie le foglie", "Con le antenne cattura gli insetti", "Con le ali raccoglie il polline"),
    ),
    brano("Il guardiano del faro", """
Su un piccolo scoglio in mezzo al mare, lontano dalla costa, c'era un faro bianco e rosso. Ci abitava un vecchio
guardiano, Ernesto, insieme al suo gatto Nebbia. Ogni sera, al tramonto, Ernesto saliva i centoventi gradini della
scala a chiocciola e accendeva la grande lampada in cima alla torre. La luce girava tutta la notte e si vedeva a
chilometri di distanza: serviva ad avvisare le navi che lì c'erano gli scogli e che dovevano tenersi lontane. Una
notte di tempesta, mentre le onde si alzavano altissime, la lampada si spense all'improvviso. Ernesto capì subito
che era saltata la corrente: il vento aveva strappato un filo. In lontananza vide le luci di un peschereccio che si
stava dirigendo dritto verso gli scogli. Non c'era tempo da perdere. Il guardiano prese la vecchia lanterna a
petrolio che teneva per le emergenze, la accese e corse su per la scala più in fretta che poteva, con Nebbia che lo
seguiva miagolando. Arrivato in cima, agitò la lanterna avanti e indietro davanti ai vetri. Per un lungo momento
sembrò che nessuno lo vedesse. Poi il peschereccio suonò la sirena tre volte e cambiò direzione, passando lontano
dagli scogli. Il mattino dopo il mare era calmo. Il peschereccio si avvicinò allo scoglio e i pescatori scesero a
ringraziare Ernesto, lasciandogli una cassetta di pesce fresco. Il guardiano ne diede subito un pezzo a Nebbia.
«Questo te lo sei meritato anche tu» gli disse. «Mi hai fatto compagnia su tutti i centoventi gradini.»
""",
        ("A che cosa serviva la luce del faro?", "Ad avvisare le navi che c'erano gli scogli",
         "A illuminare la casa di Ernesto", "A far vedere i pesci ai pescatori", "A segnalare l'arrivo della tempesta"),
        ("Quanti gradini aveva la scala del faro?", "Centoventi", "Ottanta", "Duecento", "Cento"),
        ("Perché la lampada si spense?", "Il vento aveva strappato un filo della corrente",
         "Ernesto si era dimenticato di accenderla", "Il gatto aveva rotto la lampadina", "Era finito il petrolio"),
        ("Perché Ernesto doveva fare in fretta?", "Un peschereccio stava andando verso gli scogli",
         "Il gatto si era perso nella tempesta", "L'acqua stava entrando nel faro", "Doveva chiamare aiuto al telefono"),
        ("Che cosa usò Ernesto al posto della lampada?", "Una vecchia lanterna a petrolio",
         "Una torcia elettrica", "Un fuoco acceso sugli scogli", "Uno specchio che rifletteva la luna"),
        ("Come capì Ernesto che i pescatori avevano visto il segnale?",
         "Il peschereccio suonò la sirena e cambiò direzione", "I pescatori lo chiamarono alla radio",
         "Il peschereccio spense le sue luci", "I pescatori gli fecero segno con le mani"),
        ("Perché Ernesto diede un pezzo di pesce a Nebbia?", "Per ringraziarlo di avergli fatto compagnia",
         "Perché il gatto non mangiava da giorni", "Perché a lui il pesce non piaceva",
         "Perché il gatto aveva acceso la lanterna"),
    ),
    *BRANI_AVANZATI,
]


def posizione_corretta(domanda):
    """Index (0..3) of the right answer among a..d, stable across runs and Python versions."""
    return hashlib.md5(domanda.encode("utf-8")).digest()[0] % 4


def riga_di(b):
    campi = [b["titolo"], b["testo"]]
    for testo, giusta, *sbagliate in b["domande"]:
        opzioni = list(sbagliate)
        opzioni.insert(posizione_corretta(testo), giusta)
        campi += [testo, *opzioni, giusta]
    return campi


def controlla_righe(righe):
    """Checks parsed rows (header included); returns a list of problems, empty when all is well."""
    errori = []
    if not righe or righe[0][:2] != ["titolo", "testo"] or len(righe[0]) < 2 + 6 * MAX_DOMANDE:
        errori.append("intestazione attesa: titolo, testo e i gruppi delle domande")
        return errori
    if righe[0][2:] != GRUPPO * ((len(righe[0]) - 2) // 6) or (len(righe[0]) - 2) % 6:
        errori.append("intestazione: i gruppi delle domande non sono testo|a|b|c|d|corretta")
    dati = righe[1:]
    if len(dati) < MIN_BRANI:
        errori.append(f"solo {len(dati)} brani, ne servono almeno {MIN_BRANI}")
    titoli = set()
    for n, riga in enumerate(dati, start=2):
        if len(riga) < 2 or (len(riga) - 2) % 6:
            errori.append(f"riga {n}: {len(riga)} campi, non titolo, testo e gruppi di sei")
            continue
        titolo, testo = riga[0], riga[1]
        controlla_campo(f"riga {n} titolo", titolo, errori)
        controlla_campo(f"riga {n} testo", testo, errori)
        if titolo in titoli:
            errori.append(f"riga {n}: titolo ripetuto {titolo!r}")
        titoli.add(titolo)
        parole = len(testo.split())
        if not MIN_PAROLE <= parole <= MAX_PAROLE:
            errori.append(f"riga {n}: {parole} parole, fuori da {MIN_PAROLE}-{MAX_PAROLE}")
        gruppi = [riga[i:i + 6] for i in range(2, len(riga), 6)]
        if not MIN_DOMANDE <= len(gruppi) <= MAX_DOMANDE:
            errori.append(f"riga {n}: {len(gruppi)} domande, fuori da {MIN_DOMANDE}-{MAX_DOMANDE}")
        domande = set()
        for q, gruppo in enumerate(gruppi, start=1):
            dove = f"riga {n} domanda {q}"
            for nome, valore in zip(GRUPPO, gruppo):
                controlla_campo(f"{dove} {nome}", valore, errori)
            opzioni, corretta = gruppo[1:5], gruppo[5]
            if len(set(opzioni)) != 4:
                errori.append(f"{dove}: risposte ripetute")
            if opzioni.count(corretta) != 1:
                errori.append(f"{dove}: la risposta corretta non è esattamente una delle quattro")
            if gruppo[0] in domande:
                errori.append(f"{dove}: domanda ripetuta")
            domande.add(gruppo[0])
    return errori


def scrivi_tabella(percorso):
    intestazione = ["titolo", "testo"] + GRUPPO * MAX_DOMANDE
    righe = [intestazione] + [riga_di(b) for b in BRANI]
    percorso.parent.mkdir(parents=True, exist_ok=True)
    percorso.write_bytes("\n".join("|".join(r) for r in righe).encode("utf-8"))


def main():
    if "--check" not in sys.argv[1:]:
        scrivi_tabella(TABLE)
    righe, errori = leggi_tabella(TABLE)
    errori += controlla_righe(righe)
    for e in errori:
        print(f"{TABLE.name}: {e}", file=sys.stderr)
    if errori:
        return 1
    parole = [len(r[1].split()) for r in righe[1:]]
    domande = [(len(r) - 2) // 6 for r in righe[1:]]
    posti = [0, 0, 0, 0]
    for r in righe[1:]:
        for i in range(2, len(r), 6):
            posti[r[i + 1:i + 5].index(r[i + 5])] += 1
    print(f"{TABLE.name}: {len(parole)} brani, {min(parole)}-{max(parole)} parole, "
          f"{sum(domande)} domande ({min(domande)}-{max(domande)} per brano), corrette in a/b/c/d: {posti}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
