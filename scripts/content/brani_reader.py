#!/usr/bin/env python3
"""Writes assets/tables/BraniReader.txt, the passages of the paced reader.

Columns: titolo|testo|categoria. Every passage is kept on one line (paragraphs are joined with a
space), dialogue uses « », apostrophes are the plain ASCII ' and accented letters are precomposed,
so the reader's word and syllable split (which knows only a-z and àèéìòóùáíú) sees every letter.

Usage: brani_reader.py            write the table and check it
       brani_reader.py --check    only check the table file already on disk
"""

import re
import sys
from pathlib import Path

TABLE = Path(__file__).resolve().parents[2] / "assets" / "tables" / "BraniReader.txt"
HEADER = ["titolo", "testo", "categoria"]
CATEGORIE = {"Favole", "Racconti", "Natura", "Scienze", "Storia"}
MIN_PAROLE, MAX_PAROLE = 150, 400
MIN_BRANI = 12

# Letters the syllable split treats as letters; any other letter would break a word in two.
LETTERE = set("abcdefghijklmnopqrstuvwxyzàèéìòóùáíú")
# Spellings that are wrong in Italian and easy to type by mistake.
ERRORI_COMUNI = re.compile(
    r"\b(perchè|poichè|affinchè|benchè|finchè|sicchè|nè|pò|qual'è|un'altro|perche|piu|gia|citta|cioe|virtu)\b"
    r"|\b[Ee]'(?=[ ,.;:!?»]|$)|\bpo\b(?!')"
)


def brano(titolo, categoria, testo):
    return {"titolo": titolo, "categoria": categoria, "testo": " ".join(testo.split())}


BRANI = [
    brano("La gallina e il seme di girasole", "Favole", """
Nel cortile di una fattoria viveva una gallina di nome Berta. Un mattino, razzolando vicino al fienile, trovò un
seme di girasole. Stava per mangiarlo, ma poi pensò: «Se lo pianto, forse crescerà un fiore pieno di semi, e ce ne
sarà per tutti». Andò dal maiale. «Mi aiuti a piantare questo seme?» «Non ho tempo, sto facendo il bagno nel fango»
rispose lui. Andò dall'oca. «Mi aiuti a innaffiarlo?» «Non posso, devo lisciarmi le piume.» Andò dal gatto. «Mi
aiuti a togliere le erbacce?» «Più tardi» miagolò il gatto, e si riaddormentò al sole. Così Berta fece tutto da
sola. Piantò il seme, lo innaffiò ogni giorno e lo protesse dalle lumache. In estate nel cortile crebbe un girasole
altissimo, con una corolla gialla grande come un piatto e piena di semi. Allora arrivarono il maiale, l'oca e il
gatto. «Che bei semi! Ce ne dai un po'?» Berta li guardò, poi sorrise. «Vi darò qualche seme, ma l'anno prossimo lo
pianteremo tutti insieme.» E da quell'anno nel cortile, invece di un solo girasole, crebbe un intero campo di fiori
gialli.
"""),
    brano("La lumaca e il grillo", "Favole", """
In un prato pieno di margherite viveva una lumaca di nome Lina. Era lenta, molto lenta, e gli altri animali la
prendevano spesso in giro. Il più dispettoso di tutti era il grillo Saltino, che passava le giornate a saltare da
un filo d'erba all'altro. «Lina, quando arriverai alla fine del prato sarà già inverno!» le gridava ridendo. La
lumaca non rispondeva. Continuava per la sua strada, un passo dopo l'altro, e intanto osservava ogni cosa: le gocce
di rugiada sulle foglie, le formiche in fila, i semi che cadevano dai fiori. Un pomeriggio il cielo diventò scuro e
cominciò un temporale fortissimo. Saltino, che era saltato lontano da casa, non sapeva dove ripararsi. L'acqua
scendeva a secchiate e il vento piegava l'erba. Il grillo tremava di freddo e di paura. Proprio in quel momento
sentì una voce tranquilla: «Vieni qui sotto, presto!». Era Lina. Durante le sue lente passeggiate aveva scoperto una
grossa foglia di zucca, larga come un ombrello, sotto la quale la terra restava asciutta. Il grillo si infilò sotto
la foglia accanto a lei e aspettò che la pioggia finisse. «Come facevi a sapere di questo posto?» chiese Saltino.
«Chi va piano guarda bene» rispose la lumaca sorridendo. Quando tornò il sole, il grillo ringraziò la sua nuova
amica e le promise che non l'avrebbe più presa in giro. Da quel giorno, ogni tanto, Saltino rallentava i suoi salti
e camminava accanto a Lina, per imparare anche lui a guardare il mondo con calma.
"""),
    brano("Il riccio che voleva volare", "Favole", """
Nel bosco dietro la collina abitava un piccolo riccio di nome Spino. Ogni sera, prima di addormentarsi, guardava gli
uccelli che tornavano ai loro nidi e sospirava: «Come vorrei volare anch'io!». Un giorno decise di provarci. Salì su
un sasso, allargò le zampette e saltò giù. Rotolò nell'erba come una palla e si ritrovò a pancia all'aria. Il merlo,
che lo aveva visto, scese dal ramo. «Che cosa stai facendo, Spino?» «Provo a volare, ma non ci riesco.» «Tu non hai
le ali» disse il merlo con gentilezza «però hai tante altre cose.» Il riccio non era convinto. Passò la notte a
pensare e la mattina dopo se ne andò per il bosco tutto triste. Verso mezzogiorno sentì un pigolio disperato. Un
piccolo merlo era caduto dal nido e una volpe si stava avvicinando di soppiatto. Spino non ci pensò due volte: corse
davanti all'uccellino, si chiuse a palla e fece drizzare tutti i suoi aculei. La volpe allungò il muso, si punse il
naso e scappò via brontolando. Poco dopo arrivò il merlo, che era il papà dell'uccellino, e con l'aiuto di uno
scoiattolo riportarono il piccolo nel nido. «Grazie, Spino» disse il merlo. «Oggi hai fatto una cosa che nessun
uccello avrebbe saputo fare.» Il riccio si sentì felice e un po' imbarazzato. Quella sera guardò ancora gli uccelli
tornare ai nidi, ma non sospirò più. Aveva capito che ognuno ha i suoi doni e che i suoi aculei, a volte, valevano
più di un paio di ali.
"""),
    brano("L'orso goloso e le api", "Favole", """
In una valle tra le montagne viveva un orso grande e goloso. Il suo cibo preferito era il miele, e per averlo non si
faceva scrupoli: trovava un alveare, lo rompeva con una zampata e mangiava tutto, senza lasciare niente alle api. Le
api, arrabbiate, lo pungevano sul naso, ma lui si leccava i baffi e se ne andava contento. Un anno, però, accadde
una cosa strana. La primavera arrivò e i prati si coprirono di erba, ma i fiori erano pochissimi. Gli alberi da
frutto restavano spogli e i cespugli di more non davano bacche. L'orso, affamato, andò a cercare la vecchia ape
regina che abitava nel tronco di una quercia. «Che cosa succede alla valle?» le chiese. «Non ci sono più fiori né
frutti.» «Succede che le api sono rimaste in poche» rispose la regina. «Tu hai distrutto le nostre case, una dopo
l'altra. Siamo noi che portiamo il polline da un fiore all'altro: senza di noi le piante non fanno frutti.» L'orso
rimase in silenzio per molto tempo. Non aveva mai pensato che le api servissero a qualcosa di diverso dal miele.
«Che cosa posso fare?» domandò alla fine. «Lasciaci lavorare in pace» disse la regina «e ogni autunno, quando il
raccolto sarà finito, ti lasceremo un favo tutto per te.» L'orso accettò. Per tutta l'estate fece la guardia agli
alveari e tenne lontani i tassi e le vespe. L'anno seguente la valle si riempì di fiori, i rami si piegarono sotto
il peso delle mele e l'orso ebbe il suo miele, senza rompere nessuna casa e senza prendere nemmeno una puntura.
"""),
    brano("Il primo giorno di scuola", "Racconti", """
Oggi per Nina è un giorno importante: comincia la prima elementare. Si è svegliata prestissimo e ha fatto colazione
in fretta, con il cuore che batteva forte. Lo zaino nuovo è rosa e dentro ci sono un astuccio con le matite
colorate, un quaderno a quadretti e un quaderno a righe. Davanti al cancello della scuola ci sono tanti bambini con
i genitori. Alcuni ridono, altri piangono un po'. Nina stringe la mano della mamma e non dice niente. Poi arriva la
maestra Carla, che ha gli occhiali rossi e un sorriso gentile. «Benvenuti, bambini! Venite con me, vi faccio vedere
la nostra classe.» La classe è grande e luminosa. Sulle pareti ci sono le lettere dell'alfabeto, ognuna con un
disegno: la A di ape, la B di barca, la C di casa. Nina si siede vicino a una bambina con le trecce. «Io mi chiamo
Sara» le dice la bambina. «Vuoi essere mia amica?» Nina sorride e fa sì con la testa. Insieme colorano un grande
cartellone con il nome della classe. Quando la mamma torna a prenderla, Nina le corre incontro. «Mamma, domani
posso tornare a scuola?»
"""),
    brano("La prima neve", "Racconti", """
Quella mattina Giulia si svegliò e capì subito che qualcosa era cambiato. Dalla finestra entrava una luce bianca e
strana, e fuori c'era un silenzio profondo, senza il solito rumore delle macchine. Saltò giù dal letto, scostò la
tenda e rimase a bocca aperta: la strada, i tetti, le automobili e perfino la panchina del giardino erano coperti da
uno spesso strato di neve. Era la prima neve dell'inverno. «Mamma, papà, ha nevicato!» gridò correndo in cucina. La
mamma sorrise e le mise davanti una tazza di latte caldo. «Prima fai colazione, poi ti copri bene e andiamo fuori.»
Giulia non era mai stata così veloce a mangiare. Indossò la tuta imbottita, gli stivali, la sciarpa a righe e i
guanti di lana che le aveva fatto la nonna. In cortile c'erano già il suo amico Samuele e la sorellina di lui,
Irene. I tre bambini decisero di costruire un pupazzo di neve. Fecero rotolare una palla piccola finché diventò
enorme, poi ne prepararono un'altra per la testa. Samuele trovò due sassi neri per gli occhi, Irene portò una
carota per il naso e Giulia gli avvolse intorno al collo la sua sciarpa a righe. Alla fine il pupazzo era più alto
di Irene. Poi cominciò una battaglia di palle di neve, con risate e urla di gioia. Quando rientrarono in casa
avevano le guance rosse e le dita gelate. La mamma preparò una cioccolata calda per tutti. Mentre la bevevano,
seduti vicino alla finestra, i bambini guardavano il loro pupazzo che, immobile in mezzo al cortile, sembrava
sorvegliare la strada.
"""),
    brano("Il compleanno della nonna", "Racconti", """
Mancava una settimana al compleanno di nonna Teresa, che avrebbe compiuto ottant'anni. Luca e sua sorella Marta
volevano farle un regalo speciale, ma avevano pochi soldi nel salvadanaio. «Potremmo comprarle dei fiori» disse
Luca. «I fiori durano pochi giorni» rispose Marta. «Io vorrei darle qualcosa che si possa tenere per sempre.» Ci
pensarono a lungo, poi a Marta venne un'idea. La nonna raccontava spesso storie di quando era bambina: della sua
casa in campagna, dell'asino Pasquale, delle feste in piazza con la banda. «Facciamo un libro con le sue storie!»
esclamò. Il giorno dopo andarono a trovarla e, senza svelarle il segreto, le chiesero di raccontare. La nonna fu
felicissima. Parlò del pane cotto nel forno a legna, delle lunghe camminate per andare a scuola, di quella volta in
cui l'asino si era mangiato il cappello del maestro. I due fratelli ascoltavano e, a turno, prendevano appunti su
un quaderno. Tornati a casa, Marta ricopiò le storie in bella copia con la sua calligrafia più ordinata, mentre
Luca, che disegnava benissimo, le illustrò con i pastelli. La mamma li aiutò a cucire le pagine e a fare una
copertina di cartone rosso. Sopra scrissero in grande: «Le storie di nonna Teresa». Il giorno della festa tutta la
famiglia si riunì intorno a una grande torta. Quando la nonna aprì il pacchetto e sfogliò le pagine, le si
riempirono gli occhi di lacrime. «È il regalo più bello che abbia mai ricevuto» disse abbracciando i nipoti.
«Adesso le mie storie non andranno perdute.»
"""),
    brano("Il cane smarrito", "Racconti", """
Era un sabato di primavera e Davide stava tornando a casa dal parco con il suo papà. Vicino alla fontana della
piazza videro un cagnolino marrone con una macchia bianca su un occhio. Aveva il pelo sporco, tremava e si guardava
intorno spaventato. «Sembra che si sia perso» disse il papà. Davide si inginocchiò e allungò piano la mano. Il cane,
dopo un momento di esitazione, si avvicinò e gli annusò le dita. Al collo portava un collare rosso, ma la
medaglietta con il nome era sparita. «Non possiamo lasciarlo qui» disse Davide. «Qualcuno lo starà cercando.» Il
papà fu d'accordo. Si fecero dare una ciotola d'acqua al bar della piazza e il cagnolino bevve avidamente. Poi lo
portarono dal veterinario del quartiere, che con un piccolo apparecchio controllò se avesse un microchip sotto la
pelle. Il microchip c'era! Sul computer comparvero il nome del cane, Biscotto, e il numero di telefono della sua
padrona. Il veterinario la chiamò subito. Mezz'ora dopo arrivò di corsa una signora anziana, con il fiatone. Appena
la vide, Biscotto cominciò a scodinzolare e ad abbaiare di gioia, poi le saltò in braccio. «Era scappato ieri sera
durante il temporale» spiegò la signora. «Ho avuto tanta paura di non ritrovarlo più.» Per ringraziare Davide, la
signora lo invitò a passare qualche volta a trovare Biscotto e a portarlo a passeggio. Da allora, ogni domenica
mattina, Davide e Biscotto fanno insieme il giro del parco, e la signora li aspetta sulla panchina vicino alla
fontana, proprio dove tutto era cominciato.
"""),
    brano("Lo scoiattolo e le ghiande", "Natura", """
Lo scoiattolo rosso vive nei boschi di pini, di querce e di noccioli. Ha il pelo color ruggine, la pancia bianca,
due orecchie a punta con un ciuffetto di peli e una coda lunga e folta, che gli serve per tenersi in equilibrio
quando salta da un ramo all'altro. In autunno lo scoiattolo è sempre indaffarato. Raccoglie ghiande, nocciole e
pigne, e le nasconde in tanti posti diversi: le sotterra in piccole buche, le infila tra le radici o nelle fessure
della corteccia. Sono le sue provviste per l'inverno, quando la neve coprirà il terreno e il cibo sarà difficile da
trovare. Lo scoiattolo non va in letargo. Nelle giornate più fredde resta rannicchiato nel suo nido, fatto di
rametti e foglie in cima agli alberi, ma quando il tempo lo permette esce e va a cercare i suoi nascondigli. Li
ritrova grazie alla memoria e al suo ottimo fiuto. Alcune ghiande, però, restano dimenticate sotto terra. In
primavera germogliano e, dopo molti anni, diventano nuove querce. Così, senza saperlo, il piccolo scoiattolo aiuta
il bosco a crescere.
"""),
    brano("La vita delle api", "Natura", """
Le api sono insetti piccoli ma molto importanti. Vivono in grandi famiglie chiamate colonie, che possono contare
decine di migliaia di individui. La loro casa è l'alveare. In ogni colonia c'è una sola regina, più grande delle
altre api, che ha il compito di deporre le uova: in primavera ne può deporre moltissime ogni giorno. Le api operaie
sono femmine e fanno quasi tutti i lavori: puliscono l'alveare, nutrono le larve, costruiscono le celle di cera,
fanno la guardia all'ingresso e volano fuori a cercare il cibo. I maschi si chiamano fuchi e non hanno il
pungiglione. Quando un'ape trova un prato fiorito, torna all'alveare e compie una specie di danza. Muovendosi in
cerchio e scuotendo l'addome, indica alle compagne in quale direzione si trovano i fiori e quanto sono lontani. Dai
fiori le api raccolgono il nettare, un liquido dolce, e il polline, una polvere gialla ricca di nutrimento. Il
nettare viene trasformato in miele e conservato nelle celle dei favi, che hanno sei lati, cioè una forma esagonale.
Il miele è la riserva di cibo per l'inverno. Mentre passano da un fiore all'altro, le api trasportano il polline
che resta attaccato ai peli del loro corpo. In questo modo aiutano le piante a produrre frutti e semi: questo
lavoro si chiama impollinazione. Senza le api avremmo molte meno mele, pere, ciliegie e zucchine. Per questo è
importante proteggerle, evitando i veleni nei campi e lasciando crescere i fiori nei prati e nei giardini.
"""),
    brano("Il lungo sonno del ghiro", "Natura", """
Il ghiro è un piccolo roditore con il pelo grigio, gli occhi grandi e scuri e una coda folta, simile a quella di
uno scoiattolo. Vive nei boschi, soprattutto dove crescono querce, faggi e castagni, e si arrampica sugli alberi con
grande agilità. Di giorno dorme nascosto in un tronco cavo o in un vecchio nido, mentre di notte esce a cercare il
cibo: ghiande, nocciole, castagne, frutti, ma anche qualche insetto. Alla fine dell'estate il ghiro comincia a
mangiare moltissimo. Deve accumulare sotto la pelle uno strato di grasso, perché presto arriverà il freddo e il
cibo diventerà scarso. Quando le giornate si accorciano e la temperatura si abbassa, si prepara una tana al riparo,
spesso sotto terra o tra le radici di un albero, e la imbottisce di foglie e muschio. Lì si arrotola come una palla,
con la coda sopra il muso, e si addormenta. Comincia così il letargo, che può durare sei mesi o anche di più.
Durante il letargo il corpo del ghiro cambia molto: il cuore batte lentamente, il respiro diventa debole e la
temperatura del corpo si abbassa fino a pochi gradi. In questo modo consuma pochissima energia e può vivere del
grasso che ha messo da parte. Quando in primavera l'aria si riscalda, il ghiro si sveglia, magro e affamato, e
ricomincia le sue passeggiate notturne tra i rami. Non è un caso che, per dire che una persona dorme profondamente
e a lungo, si usi l'espressione «dormire come un ghiro».
"""),
    brano("Il viaggio delle rondini", "Natura", """
In primavera, quando l'aria diventa tiepida, nel cielo delle nostre città e delle nostre campagne ricompaiono le
rondini. Si riconoscono facilmente: hanno il dorso blu scuro e lucido, la pancia chiara, la gola rossiccia e una
coda lunga divisa in due punte, come una forbice. Volano velocissime e compiono curve improvvise, perché cacciano
gli insetti direttamente in volo, con il becco aperto. Appena arrivate, le rondini cercano un posto riparato per il
nido: sotto i tetti, nelle stalle, sotto i ponti. Spesso tornano nello stesso nido dell'anno prima. Per costruirlo
raccolgono piccole palline di fango con il becco, le impastano con fili d'erba e saliva e le attaccano una accanto
all'altra fino a formare una specie di coppa. All'interno mettono piume e paglia, per rendere il nido morbido e
caldo. La femmina depone alcune uova e, dopo circa due settimane, nascono i piccoli. I genitori fanno centinaia di
voli al giorno per portare loro gli insetti. Alla fine dell'estate, quando gli insetti cominciano a diminuire, le
rondini si radunano in grandi gruppi sui fili della luce. Poi, un giorno, partono tutte insieme. Volano verso sud,
attraversano il mare Mediterraneo e il deserto del Sahara e arrivano in Africa, dove trascorrono l'inverno al
caldo. È un viaggio di migliaia di chilometri, pieno di pericoli. Questo spostamento, che si ripete ogni anno, si
chiama migrazione. Un antico proverbio dice che una rondine non fa primavera: per essere sicuri che la bella
stagione sia arrivata davvero, bisogna aspettare che tornino in tante.
"""),
    brano("Il viaggio di una goccia d'acqua", "Scienze", """
L'acqua della Terra non sta mai ferma: compie un lungo viaggio che si ripete senza fine. Proviamo a seguire una
goccia d'acqua che si trova nel mare. Quando il sole splende e scalda la superficie del mare, la goccia si riscalda
e si trasforma in vapore acqueo, un gas invisibile che sale verso il cielo. Questo passaggio dallo stato liquido a
quello gassoso si chiama evaporazione. Salendo in alto, il vapore incontra aria sempre più fredda. Si raffredda
anch'esso e torna a essere liquido, formando goccioline piccolissime: è la condensazione. Milioni di goccioline
vicine formano le nuvole, che il vento spinge sopra la terra. Nelle nuvole le goccioline si uniscono e diventano
più grandi e pesanti. Quando non riescono più a restare sospese nell'aria, cadono giù come pioggia. Se fa molto
freddo, invece, l'acqua cade sotto forma di neve o di grandine. Questo fenomeno si chiama precipitazione. La nostra
goccia cade sulla cima di una montagna. Una parte dell'acqua penetra nel terreno e forma le falde sotterranee, da
cui nascono le sorgenti. Un'altra parte scorre sulla superficie e forma i ruscelli, che si uniscono e diventano
torrenti e poi fiumi. Dopo un lungo percorso, il fiume sfocia nel mare e la goccia torna proprio al punto di
partenza. Il viaggio può ricominciare. Gli scienziati lo chiamano ciclo dell'acqua. Grazie a questo ciclo l'acqua
dolce dei fiumi e dei laghi si rinnova continuamente. È però una risorsa preziosa: solo una piccola parte
dell'acqua del pianeta è dolce e pulita, e per questo non dobbiamo sprecarla.
"""),
    brano("Come si nutrono le piante", "Scienze", """
Noi esseri umani, come gli altri animali, dobbiamo mangiare per vivere e crescere. Le piante, invece, il loro cibo
lo fabbricano da sole. Come fanno? Tutto comincia dalle radici. Le radici si allungano sotto terra e assorbono
l'acqua e i sali minerali, cioè sostanze utili sciolte nel terreno. Questo miscuglio si chiama linfa grezza e sale
lungo il fusto, attraverso piccoli canali, fino ad arrivare alle foglie. Le foglie sono la vera cucina della
pianta. Contengono una sostanza verde, la clorofilla, che ha una capacità speciale: cattura la luce del sole.
Attraverso minuscoli forellini chiamati stomi, che si trovano soprattutto nella parte inferiore della foglia, la
pianta assorbe dall'aria un gas che si chiama anidride carbonica. Con l'energia della luce, la foglia unisce l'acqua
e l'anidride carbonica e produce zuccheri, che servono alla pianta per crescere e per formare fiori, frutti e semi.
Il liquido ricco di zuccheri si chiama linfa elaborata e viene distribuito a tutte le parti della pianta. Durante
questo lavoro la foglia libera nell'aria un altro gas: l'ossigeno, quello che noi respiriamo. Questo straordinario
processo si chiama fotosintesi clorofilliana, una parola che significa più o meno «costruire con la luce». Senza
luce la fotosintesi non può avvenire: per questo una piantina chiusa al buio diventa gialla e debole. E senza le
piante sulla Terra ci sarebbe pochissimo ossigeno. Ecco perché i boschi, i prati e perfino le alghe del mare sono
così importanti per la vita di tutti noi.
"""),
    brano("La Luna, la nostra vicina", "Scienze", """
La Luna è il satellite della Terra: è un corpo celeste che le gira intorno. Si trova a circa 384.000 chilometri da
noi, una distanza enorme, eppure è l'oggetto del cielo a noi più vicino. È molto più piccola del nostro pianeta: il
suo diametro è circa un quarto di quello della Terra. La Luna non produce luce propria. Quando la vediamo brillare
di notte, in realtà vediamo la luce del Sole che colpisce la sua superficie e viene riflessa verso di noi. Mentre la
Luna gira intorno alla Terra, noi vediamo ogni sera una porzione diversa della sua metà illuminata dal Sole. Per
questo il suo aspetto cambia: a volte la vediamo tutta tonda e luminosa, ed è la luna piena; a volte vediamo solo
una sottile falce; a volte non la vediamo affatto, ed è la luna nuova. Questi cambiamenti si chiamano fasi lunari e
si ripetono ogni ventinove giorni e mezzo circa. Una curiosità: la Luna mostra alla Terra sempre la stessa faccia,
perché impiega lo stesso tempo a girare su sé stessa e a girare intorno a noi. Sulla Luna non c'è aria e non c'è
acqua liquida. Il cielo lassù è sempre nero e la temperatura passa da un caldo bruciante di giorno a un freddo
terribile di notte. La superficie è coperta di polvere grigia e di crateri, buche rotonde scavate da rocce cadute
dallo spazio. Nel luglio del 1969 l'astronauta americano Neil Armstrong fu il primo essere umano a camminare sulla
Luna. Le sue impronte sono ancora lì, perché sulla Luna non c'è vento che possa cancellarle.
"""),
    brano("La leggenda di Romolo e Remo", "Storia", """
Secondo un'antica leggenda, la città di Roma fu fondata da due gemelli, Romolo e Remo. La loro storia comincia ad
Alba Longa, una città del Lazio. Il re Numitore era stato cacciato dal trono da suo fratello Amulio, un uomo
crudele e avido di potere. Amulio temeva che un giorno i discendenti di Numitore potessero riprendersi il regno.
Per questo costrinse la figlia di Numitore, Rea Silvia, a diventare sacerdotessa, così che non potesse sposarsi e
avere figli. Ma il dio Marte si innamorò di lei e nacquero due gemelli. Quando Amulio lo venne a sapere, ordinò che
i neonati fossero gettati nel fiume Tevere. Il servo incaricato, però, non ebbe il coraggio di ucciderli: li mise in
una cesta e la lasciò andare sulla corrente. La cesta si fermò sulla riva, ai piedi di un colle. Lì i due bambini
furono trovati da una lupa, che invece di sbranarli li allattò come se fossero suoi cuccioli. Poco dopo li scoprì
un pastore, Faustolo, che li portò a casa e li crebbe insieme a sua moglie. Diventati grandi, i gemelli scoprirono
chi erano, tornarono ad Alba Longa, sconfissero Amulio e ridiedero il trono al nonno Numitore. Poi decisero di
fondare una città nuova proprio nel luogo dove erano stati salvati, ma non riuscirono a mettersi d'accordo su chi
dovesse esserne il re. Romolo tracciò con un aratro un solco attorno al colle Palatino, per segnare i confini della
città. Remo, per prenderlo in giro, saltò al di là del solco, e Romolo, furioso, lo uccise. Così Romolo divenne il
primo re di Roma. Secondo la tradizione questo avvenne il 21 aprile dell'anno 753 avanti Cristo, e ancora oggi in
quel giorno si festeggia il Natale di Roma.
"""),
    brano("Marco Polo, un veneziano in Oriente", "Storia", """
Marco Polo nacque a Venezia nel 1254, in una famiglia di ricchi mercanti. Venezia era allora una città potente, che
commerciava con tutti i paesi del Mediterraneo. Il padre di Marco, Niccolò, e lo zio Matteo avevano già fatto un
lungo viaggio in Asia ed erano arrivati fino alla corte di Kublai Khan, il grande imperatore dei Mongoli, che
regnava sulla Cina. Nel 1271 i due fratelli ripartirono per l'Oriente e questa volta portarono con sé Marco, che
aveva diciassette anni. Il viaggio durò più di tre anni. Attraversarono deserti, altissime montagne e città piene di
mercati, seguendo le strade percorse dalle carovane dei mercanti, che oggi chiamiamo Via della Seta. Quando
finalmente giunsero alla corte del Gran Khan, l'imperatore li accolse con grande onore. Marco era intelligente,
imparava in fretta le lingue e sapeva osservare e raccontare. Kublai Khan lo prese al suo servizio e lo mandò in
missione in molte regioni del suo immenso impero. Marco vide cose che in Europa nessuno conosceva: la carta moneta
usata al posto delle monete d'oro, le pietre nere che bruciavano come legna, cioè il carbone, le grandi città con
ponti e canali. I Polo restarono in Cina circa diciassette anni. Tornarono a Venezia nel 1295, così cambiati che i
parenti all'inizio quasi non li riconobbero. Qualche anno dopo, durante una guerra tra Venezia e Genova, Marco fu
fatto prigioniero dai Genovesi. In prigione conobbe uno scrittore, Rustichello da Pisa, e gli raccontò le sue
avventure. Rustichello le mise per iscritto: nacque così il libro che conosciamo con il titolo «Il Milione». Per
secoli quel libro fece sognare i lettori e i viaggiatori di tutta Europa.
"""),
    brano("Gli antichi Egizi e il fiume Nilo", "Storia", """
Più di cinquemila anni fa, nell'Africa del nord, lungo le rive del fiume Nilo, nacque una delle civiltà più famose
della storia: quella degli antichi Egizi. Intorno al fiume c'era soprattutto deserto, caldo e sabbioso, dove non
pioveva quasi mai. Eppure gli Egizi riuscirono a coltivare campi ricchi e a costruire città, templi e monumenti
giganteschi. Il segreto era il Nilo. Ogni anno, durante l'estate, le acque del fiume crescevano e uscivano dagli
argini, allagando le terre vicine. Questo fenomeno si chiama piena, o inondazione. Quando, dopo alcuni mesi, l'acqua
si ritirava, sui campi restava uno strato di fango scuro e molto fertile, il limo. Gli Egizi chiamavano il loro
paese Kemet, che significa «terra nera», proprio per il colore di quel fango. I contadini seminavano grano e orzo,
coltivavano il lino per i tessuti e scavavano canali per portare l'acqua anche nei campi più lontani. Lungo le rive
cresceva il papiro, una pianta alta dalla quale ricavavano fogli su cui scrivere. Gli scribi usavano una scrittura
fatta di piccoli disegni, i geroglifici, e sapevano anche contare e misurare i terreni, che dopo ogni piena
dovevano essere divisi di nuovo. A capo di tutto c'era il faraone, che gli Egizi consideravano un dio in terra. Per
alcuni faraoni furono costruite le piramidi, enormi tombe di pietra. La più grande, quella del faraone Cheope, si
trova a Giza e fu costruita circa quattromilacinquecento anni fa, con milioni di blocchi di pietra. Un antico
storico greco, Erodoto, scrisse che l'Egitto era un dono del Nilo: senza il suo fiume, infatti, quella grande
civiltà non sarebbe mai esistita.
"""),
]


def controlla_campo(dove, valore, errori):
    if not valore:
        errori.append(f"{dove}: campo vuoto")
        return
    for proibito, nome in (("|", "barra"), ('"', "virgolette ASCII"), ("\n", "a capo"), ("\r", "a capo"),
                           ("\t", "tabulazione"), ("\ufeff", "BOM"), ("  ", "doppio spazio")):
        if proibito in valore:
            errori.append(f"{dove}: contiene {nome}")
    if valore != valore.strip():
        errori.append(f"{dove}: spazi all'inizio o alla fine")
    for c in valore:
        if c.isalpha() and c.lower() not in LETTERE:
            errori.append(f"{dove}: lettera {c!r} che la divisione in sillabe non riconosce")
    trovato = ERRORI_COMUNI.search(valore)
    if trovato:
        errori.append(f"{dove}: grafia sbagliata {trovato.group(0)!r}")


def controlla_righe(righe):
    """Checks parsed rows (header included); returns a list of problems, empty when all is well."""
    errori = []
    if not righe or righe[0] != HEADER:
        errori.append(f"intestazione attesa {HEADER}")
        return errori
    dati = righe[1:]
    if len(dati) < MIN_BRANI:
        errori.append(f"solo {len(dati)} brani, ne servono almeno {MIN_BRANI}")
    titoli = set()
    for n, riga in enumerate(dati, start=2):
        if len(riga) != 3:
            errori.append(f"riga {n}: {len(riga)} campi invece di 3")
            continue
        titolo, testo, categoria = riga
        for nome, valore in zip(HEADER, riga):
            controlla_campo(f"riga {n} {nome}", valore, errori)
        if titolo in titoli:
            errori.append(f"riga {n}: titolo ripetuto {titolo!r}")
        titoli.add(titolo)
        if categoria not in CATEGORIE:
            errori.append(f"riga {n}: categoria sconosciuta {categoria!r}")
        parole = len(testo.split())
        if not MIN_PAROLE <= parole <= MAX_PAROLE:
            errori.append(f"riga {n}: {parole} parole, fuori da {MIN_PAROLE}-{MAX_PAROLE}")
    return errori


def leggi_tabella(percorso):
    dati = percorso.read_bytes()
    errori = []
    if dati.startswith(b"\xef\xbb\xbf"):
        errori.append("il file inizia con un BOM")
    if b"\r" in dati:
        errori.append("il file contiene CR")
    if dati.endswith(b"\n"):
        errori.append("il file finisce con un a capo")
    righe_testo = dati.decode("utf-8").split("\n")
    if any(r == "" for r in righe_testo):
        errori.append("il file contiene righe vuote")
    return [r.split("|") for r in righe_testo], errori


def scrivi_tabella(percorso):
    righe = [HEADER] + [[b["titolo"], b["testo"], b["categoria"]] for b in BRANI]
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
    conteggi = [len(r[1].split()) for r in righe[1:]]
    categorie = sorted({r[2] for r in righe[1:]})
    print(f"{TABLE.name}: {len(conteggi)} brani, {min(conteggi)}-{max(conteggi)} parole, categorie {categorie}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
