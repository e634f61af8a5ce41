"""The picture manifest's sections of the figures (geometry) and the number balance (mathematics): what
each picture drawn by scripts/assets/make_figure_art.py and make_numeri_art.py shows."""

NUMERI = "Immagini/DisciplineScolastiche/Matematica/Numeri/"
FIGURE = "Immagini/DisciplineScolastiche/Geometria/Figure/"

# The ten figures, in the exercise's order, with what each picture shows.
FIGURE_DESCRITTE = [
    ("cerchio", "Un cerchio bianco con il bordo grigio scuro."),
    ("esagono", "Un esagono regolare bianco con il bordo grigio scuro."),
    ("pentagono", "Un pentagono regolare bianco con il bordo grigio scuro."),
    ("quadrato", "Un quadrato bianco con il bordo grigio scuro."),
    ("rettangolo", "Un rettangolo bianco, più largo che alto, con il bordo grigio scuro."),
    ("cilindro", "Un cilindro in prospettiva, bianco e grigio, con la base ellittica."),
    ("cono", "Un cono in prospettiva, bianco e grigio, con la punta in alto."),
    ("cubo", "Un cubo in prospettiva: tre facce visibili in bianco e due grigi."),
    ("piramide", "Una piramide a base quadrata in prospettiva, due facce in bianco e grigio."),
    ("prisma", "Un prisma a base triangolare in prospettiva, bianco e grigio."),
]


def sezioni(riga):
    parti = ["\n## Figures (geometry)\n",
             "The figures exercise's pictures (`scripts/assets/make_figure_art.py` draws them): each figure "
             "in white and greys, so the hint's tint colours it; no picture carries its name.\n",
             "| Resource path | What it shows |", "|---|---|"]
    for nome, descrizione in FIGURE_DESCRITTE:
        parti.append(riga(FIGURE + nome, descrizione))
    for n in (9, 16, 25):
        parti.append(riga(FIGURE + f"Tabellone{n}", f"Un tabellone di legno chiaro con {n} caselle rotonde."))
    parti.append(riga(FIGURE + "Cassino", "Un timbro rosso con il pomello di legno e una targhetta bianca per il nome."))
    parti.append(riga(FIGURE + "Sfondo", "Un panno verde da tavolo, a righe sottili."))
    parti.append(riga(FIGURE + "Anteprima", "Un tabellone con figure piane e il timbro sotto."))
    parti += ["\n## Number balance (mathematics)\n",
              "The balance's pictures (`scripts/assets/make_numeri_art.py` draws them).\n",
              "| Resource path | What it shows |", "|---|---|"]
    for nome, descrizione in [
        ("Sfondo", "La parete chiara di un'aula con lo zoccolo di legno, il pavimento e quattro cartellini numerati."),
        ("Supporto", "La colonna d'ottone della bilancia sul suo piede di legno."),
        ("Cerchio", "Il cerchietto d'ottone con il fondo chiaro dove si mette il simbolo."),
        ("Asta", "L'asta d'ottone della bilancia, più spessa al centro, con un anello a ogni estremità."),
        ("Perno", "Il perno rotondo d'ottone al centro dell'asta."),
        ("Peso", "Un peso di ferro appeso a un gancio con due cordini; la faccia resta libera per il numero."),
        ("SimboloMaggiore", "Un disco bianco con il bordo blu e il segno di maggiore, \u00ab>\u00bb."),
        ("SimboloMinore", "Un disco bianco con il bordo blu e il segno di minore, \u00ab<\u00bb."),
        ("SimboloUguale", "Un disco bianco con il bordo blu e il segno di uguale, \u00ab=\u00bb."),
        ("Anteprima", "La bilancia con i due pesi e i tre simboli in colonna accanto."),
    ]:
        parti.append(riga(NUMERI + nome, descrizione))
    return parti
