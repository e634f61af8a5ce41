#!/usr/bin/env python3
"""Writes assets/tables/FrasiAnalisiDelPeriodo.txt and checks every clause analysis.

Each sentence is written as its clauses "code words / code words / ...": the script checks that
the clauses rebuild the sentence and turns them into the structure string (code followed by the
number of words of the clause). A principal clause cut by a relative clause gives two "pp" chunks.
Words are the parts between single spaces, an elided word cut from the next ("c’era" is two words).

Codes: pp proposizione principale, sc causale, sn concessiva, sz condizionale, so oggettiva,
sr relativa, ss soggettiva, st temporale (explicit and implicit clauses alike).
Run: python3 scripts/content/frasi_analisi_del_periodo.py
"""

import sys

sys.dont_write_bytecode = True
import frasi_regole as r  # noqa: E402
from frasi_analisi_grammaticale_logica import conta_codici, struttura  # noqa: E402

CODICI_PERIODO = ["pp", "sc", "sn", "sz", "so", "sr", "ss", "st"]

FRASI = [
    "st Quando arriva la primavera, / pp gli alberi fioriscono.",
    "st Mentre la mamma cucina, / pp il papà apparecchia la tavola.",
    "st Dopo che hai finito i compiti, / pp puoi giocare.",
    "st Prima di uscire, / pp chiudi la finestra.",
    "st Appena suona la campanella, / pp i bambini escono in cortile.",
    "pp Il gatto dorme / st quando piove.",
    "pp Luca legge un libro / st mentre aspetta l’autobus.",
    "st Quando sarò grande, / pp farò il veterinario.",
    "st Ogni volta che vado dai nonni, / pp mangio la torta.",
    "st Finché non smette di piovere, / pp restiamo in casa.",
    "pp La mamma mi chiama / st quando la cena è pronta.",
    "st Dopo aver mangiato, / pp ci laviamo i denti.",
    "pp Siamo rimasti a casa / sc perché pioveva.",
    "pp Il bambino piange / sc perché ha perso il pallone.",
    "sc Poiché era tardi, / pp siamo tornati a casa.",
    "pp Luca è felice / sc perché ha vinto la gara.",
    "sc Dato che fa freddo, / pp metto la sciarpa.",
    "pp La maestra ci ha lodati / sc perché siamo stati bravi.",
    "pp Il gatto è scappato / sc perché aveva paura del cane.",
    "sc Siccome ho fame, / pp mangio una mela.",
    "pp Non siamo usciti / sc perché c’era il temporale.",
    "pp Sono stanco / sc perché ho corso tanto.",
    "sn Anche se piove, / pp andiamo al parco.",
    "sn Sebbene fosse stanco, / pp Luca ha finito i compiti.",
    "sn Benché sia inverno, / pp oggi fa caldo.",
    "sn Anche se è piccolo, / pp il mio cane è coraggioso.",
    "pp Marta è uscita / sn anche se aveva il raffreddore.",
    "sn Nonostante facesse freddo, / pp siamo andati al mare.",
    "sn Pur essendo stanca, / pp la nonna ha preparato la torta.",
    "pp Il bambino ha mangiato tutto / sn anche se non aveva fame.",
    "sn Benché fosse tardi, / pp i bambini giocavano ancora.",
    "sz Se studi con impegno, / pp supererai la verifica.",
    "sz Se domani c’è il sole, / pp andremo in gita.",
    "sz Se piove, / pp prendi l’ombrello.",
    "pp Ti presto il libro / sz se me lo restituisci domani.",
    "sz Se hai sete, / pp bevi un bicchiere d’acqua.",
    "sz Se fa bel tempo, / pp andiamo in bicicletta.",
    "sz Qualora dovesse nevicare, / pp la scuola resterà chiusa.",
    "sz Se mangi troppi dolci, / pp ti viene il mal di pancia.",
    "pp Potrai guardare i cartoni / sz se riordini la camera.",
    "sz Se il cane abbaia, / pp il gatto scappa.",
    "pp La maestra dice / so che domani andremo in gita.",
    "pp Penso / so che tu abbia ragione.",
    "pp Luca spera / so di vincere la gara.",
    "pp So / so che la nonna arriva stasera.",
    "pp Il papà ha detto / so che arriverà tardi.",
    "pp Credo / so che stia per piovere.",
    "pp Anna ha promesso / so che verrà alla festa.",
    "pp I bambini sperano / so che nevichi presto.",
    "pp Vedo / so che hai fatto un bel disegno.",
    "pp La mamma mi ha chiesto / so di apparecchiare la tavola.",
    "pp Marco pensa / so di andare al mare in estate.",
    "pp Ho sentito / so che il treno è in ritardo.",
    "pp Il nonno racconta / so che da piccolo viveva in campagna.",
    "pp Ricordati / so di chiudere la porta.",
    "pp Il libro / sr che mi hai prestato / pp è bellissimo.",
    "pp Il cane / sr che abbaia / pp è di Luca.",
    "pp Ho visto un film / sr che mi è piaciuto molto.",
    "pp La bambina / sr che porta gli occhiali / pp è mia cugina.",
    "pp Conosco un ragazzo / sr che suona la chitarra.",
    "pp La casa / sr in cui abito / pp ha un giardino.",
    "pp Il gatto / sr che dorme sul divano / pp si chiama Micio.",
    "pp Mi piace la torta / sr che prepara la nonna.",
    "pp Il maestro / sr che insegna musica / pp è molto simpatico.",
    "pp Abbiamo visitato il museo / sr di cui ci avevi parlato.",
    "pp La ragazza / sr con cui gioco / pp si chiama Sara.",
    "pp Ho ritrovato la penna / sr che avevo perso.",
    "pp I bambini / sr che hanno finito / pp possono uscire.",
    "pp Il parco / sr dove giochiamo / pp è vicino a casa.",
    "pp È importante / ss che tutti ascoltino.",
    "pp Bisogna / ss studiare ogni giorno.",
    "pp È bello / ss giocare all’aria aperta.",
    "pp Sembra / ss che stia per nevicare.",
    "pp È necessario / ss che tu dorma di più.",
    "pp È vietato / ss correre nei corridoi.",
    "pp Occorre / ss fare attenzione alla strada.",
    "pp Mi dispiace / ss che tu sia malato.",
    "pp È giusto / ss aiutare i compagni in difficoltà.",
    "pp Si dice / ss che il castello sia abitato da un fantasma.",
    "pp È facile / ss sbagliare / st quando si ha fretta.",
    "pp Capita / ss che il treno arrivi in ritardo.",
    "st Quando torno da scuola, / pp faccio i compiti / sr che la maestra ci ha dato.",
    "pp La mamma dice / so che usciremo / sz se smette di piovere.",
    "sz Se vuoi, / pp ti racconto la storia / sr che mi ha raccontato il nonno.",
    "pp Luca pensa / so che vincerà / sc perché si è allenato molto.",
    "pp Il bambino / sr che ha perso il pallone / pp piange / sc perché era nuovo.",
    "st Appena arriviamo al mare, / pp facciamo il bagno.",
    "sn Anche se il compito era difficile, / pp Marta lo ha finito / st prima che suonasse la campanella.",
    "st Mentre leggevo, / pp ho sentito un rumore / sr che veniva dalla cantina.",
    "pp È bello / ss che tu sia venuto alla festa.",
    "pp Ho capito / so che il gatto aveva fame / st quando ha cominciato a miagolare.",
    "sc Poiché era il compleanno di Anna, / pp abbiamo preparato una torta.",
    "sz Se finiamo presto, / pp andiamo al parco / sr dove ci sono le altalene.",
    "pp Il cane abbaia / st ogni volta che passa il postino.",
    "sc Dato che era tardi, / pp la mamma ci ha detto / so di andare a letto.",
    "pp Penso / so che domani farà freddo.",
    "pp I fiori / sr che hai piantato / pp sono già sbocciati.",
    "st Quando nevica, / pp i bambini costruiscono un pupazzo.",
    "pp Sono arrivato tardi / sc perché ho perso l’autobus.",
    "sn Sebbene avesse paura, / pp il bambino è entrato nella grotta.",
    "sz Se ti alleni ogni giorno, / pp diventerai bravissimo.",
    "pp La maestra ha spiegato / so che la Terra gira intorno al Sole.",
    "pp Il signore / sr che abita al piano di sopra / pp ha un pappagallo.",
    "st Mentre camminavamo nel bosco, / pp abbiamo visto un cervo.",
    "pp È strano / ss che Luca non sia ancora arrivato.",
    "sn Benché avesse studiato, / pp Paolo era preoccupato per la verifica.",
    "pp Gli ho regalato un libro / sc perché ama le avventure.",
    "pp Ricordo / so che da bambino avevo paura del buio.",
    "sz Se arrivi prima di me, / pp aspettami davanti al cinema.",
    "st Quando il sole tramonta, / pp il cielo diventa rosso.",
    "pp Bisogna / ss lavarsi le mani / st prima di mangiare.",
    "pp La torta / sr che abbiamo preparato / pp è buonissima.",
    "sn Anche se non ha vinto, / pp Giulia è contenta della sua gara.",
    "pp È meglio / ss partire presto / sc perché c’è traffico.",
    "st Quando ho visto il regalo, / pp ho gridato dalla gioia.",
]


def main():
    errori = []
    righe = [["id", "frase", "struttura"]]
    viste = set()
    strutture = []
    for n, analisi in enumerate(FRASI, 1):
        frase = r.unisci_pezzi([g.partition(" ")[2] for g in analisi.split(" / ")])
        dove = f"frase {n} {frase!r}"
        for p in r.controlla_testo_frase(frase):
            errori.append(f"{dove}: {p}")
        if frase in viste:
            errori.append(f"{dove}: ripetuta")
        viste.add(frase)
        s = struttura(analisi, frase, CODICI_PERIODO, errori, dove)
        strutture.append(s)
        righe.append([str(n), frase, s])
    if len(FRASI) < 100:
        errori.append(f"solo {len(FRASI)} frasi, ne servono almeno 100")
    conteggi = conta_codici(strutture, CODICI_PERIODO)
    print(f"FrasiAnalisiDelPeriodo: {len(FRASI)} righe")
    print("  codici:", " ".join(f"{c}={k}" for c, k in conteggi.items()))
    errori += [f"il codice {c} compare solo in {k} frasi" for c, k in conteggi.items() if k < 5]
    r.esci_se(errori)
    print("scritto", r.scrivi_tabella("FrasiAnalisiDelPeriodo.txt", righe))


if __name__ == "__main__":
    main()
