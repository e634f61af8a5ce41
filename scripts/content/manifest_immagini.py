#!/usr/bin/env python3
"""Writes assets/images/MANIFEST.md: every picture that the timeline and sheet-question rows name,
with what it should show, so that real art can replace the drawn placeholders one file at a time.

Run after the table scripts: python3 scripts/content/manifest_immagini.py  (standard library only)
"""

import os
import sys

QUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, QUI)

import linea_del_tempo  # noqa: E402
import manifest_geometria_matematica  # noqa: E402
import parole_lingue  # noqa: E402
import pixel_art  # noqa: E402
import quesiti_schede  # noqa: E402
from immagini_schede import IMMAGINI  # noqa: E402

SCHEDE = "Immagini/DisciplineScolastiche/Schede/"
ORIENTAMENTO = "Immagini/DisciplineScolastiche/Geografia/Orientamento/"
# The shop grid's 25 shops in their numbers' order: the trade and the sign's glyph.
NEGOZI = [("panetteria", "una pagnotta"), ("macelleria", "una bistecca"), ("pescheria", "un pesce"),
          ("fruttivendolo", "una mela rossa"), ("farmacia", "una pillola"), ("fiorista", "un tulipano"),
          ("libreria", "una pila di libri"), ("negozio di giocattoli", "un orsacchiotto"),
          ("negozio di scarpe", "una scarpa da ginnastica"), ("negozio di vestiti", "una maglietta"),
          ("gelateria", "un cono gelato"), ("pizzeria", "una fetta di pizza"), ("bar", "una tazza fumante"),
          ("ufficio postale", "una busta da lettera"), ("banca", "un sacco di monete"),
          ("parrucchiere", "un paio di forbici"), ("ottico", "un paio di occhiali"), ("gioielleria", "un diamante"),
          ("negozio di musica", "una chitarra"), ("negozio di sport", "un pallone da calcio"),
          ("negozio di animali", "un cane"), ("negozio di telefoni", "un cellulare"),
          ("ferramenta", "un martello e una chiave inglese"), ("pasticceria", "una torta di compleanno"),
          ("supermercato", "un carrello della spesa")]
SFONDI = SCHEDE + "Sfondi/"
TRENO_CARTELLA = "Immagini/DisciplineScolastiche/Matematica/Riordina la sequenza/"
TRENO = [("Locomotiva", "Una locomotiva a vapore vista di lato, caldaia arancione e cabina blu, senza ruote."),
         ("Vagone", "Un vagone merci blu visto di lato, con il tetto e il gancio, senza ruote."),
         ("Targa", "Una targa bianca con la cornice arancione, vuota: il gioco ci scrive il numero."),
         ("Ruota", "Una ruota blu scuro con sei raggi chiari e il mozzo arancione."),
         ("Semaforo rosso", "Un semaforo su un palo con la luce rossa accesa in alto e la verde spenta."),
         ("Semaforo verde", "Un semaforo su un palo con la luce verde accesa in basso e la rossa spenta."),
         ("Colline", "Una striscia di colline verdi con alberi tondi, lo sfondo del treno."),
         ("Binari", "Una striscia di binario: la rotaia d'acciaio sopra le traversine di legno.")]
ANIMALI = "Immagini/DisciplineScolastiche/Scienze/ClassificaGliAnimali/"
ANIMALI_NOMI = ["VPM_delfino", "VPM_balena", "VPM_pipistrello", "VPM_cane", "VPM_gatto", "VPM_leone", "VPM_elefante",
                "VPM_mucca", "VPM_coniglio", "VPO_aquila", "VPO_pinguino", "VPO_gallina", "VPO_pappagallo", "VPO_gufo",
                "VPO_tartaruga", "VPO_coccodrillo", "VPO_serpente", "VPO_lucertola", "VBO_pesce", "VBO_pesce_tropicale",
                "VBO_pesce_palla", "IBO_granchio", "IBO_aragosta", "IBO_polpo", "IBO_calamaro", "IBO_gambero",
                "IPO_lumaca"]
ANIMALI_GIOCO = [(n, "Un animale: " + n[4:].replace("_", " ") + ", intero e riconoscibile, con un bordo bianco.")
                 for n in ANIMALI_NOMI] + [
    ("Icone/V", "Un osso su un tondo bianco: vertebrato."),
    ("Icone/I", "Un lombrico su un tondo bianco: invertebrato."),
    ("Icone/P", "Due polmoni su un tondo bianco."),
    ("Icone/B", "Un pesce con le branchie segnate in rosso su un tondo bianco."),
    ("Icone/M", "Un biberon su un tondo bianco: mammifero."),
    ("Icone/O", "Un uovo su un tondo bianco: oviparo."),
    ("Mago", "Un mago con il cappello a stelle, la bacchetta e qualche scintilla."),
    ("ScatolaSx", "Una scatola di cartone aperta con una fascia arancione."),
    ("ScatolaDx", "Una scatola di cartone aperta con una fascia blu."),
    ("Cartello", "Un'etichetta bianca arrotondata con il bordo arancione."),
    ("Nuvoletta", "Una nuvoletta bianca dei pensieri."),
    ("Bolle", "Due piccole bolle bianche: la coda della nuvoletta."),
    ("Sfondo", "Un prato verde sotto un cielo azzurro con due nuvole."),
    ("Anteprima", "Il mago, un delfino e le due scatole sul prato."),
]
FOTO = "Immagini/DisciplineScolastiche/Storia/RiordinaLeFoto/"
SERIE_FOTO = ["Un seme che diventa un fiore", "Un uovo che diventa una gallina", "Le fasi della luna",
              "Una candela che si consuma", "Un cubetto di ghiaccio che si scioglie", "Il cielo dall'alba alla notte",
              "Una mela mangiata fino al torsolo", "Una persona da neonata ad anziana", "Uovo, bruco, crisalide, farfalla",
              "Un girino che diventa rana", "Un albero dalla primavera all'inverno", "Una casa costruita",
              "Una banana che matura", "Un pupazzo di neve che si scioglie", "Dalla farina al pane",
              "Un bicchiere che si riempie", "Una pizza mangiata", "Un castello di sabbia costruito",
              "Un disegno dal foglio bianco ai colori", "Una pozzanghera che si asciuga", "Un palloncino gonfiato",
              "Una torta dagli ingredienti alla decorazione", "Una lettera scritta, chiusa, affrancata, spedita",
              "Un orologio in quattro ore del giorno", "Una pianta di fagiolo con i baccelli",
              "La neve che si accumula", "Un dente da latte che cade e quello nuovo", "Un gelato che si scioglie",
              "Un nido dai rametti agli uccellini"]
LINEA_DEL_TEMPO = "Immagini/DisciplineScolastiche/Storia/LaLineaDelTempo/"
# The timeline game's own pictures (scripts/assets/make_linea_del_tempo_art.py draws them).
LINEA_DEL_TEMPO_GIOCO = [
    ("Carta", "Una carta bianca con il bordo arancione: il fondo di ogni carta evento."),
    ("Dorso", "Il retro blu a righe di una carta, con una clessidra al centro."),
    ("Mazzo", "Tre retri blu di carta impilati: il mazzo da cui arrivano le carte."),
    ("Casella", "Un riquadro chiaro con il bordo tratteggiato blu: il posto di una carta sulla linea."),
    ("SegnoErrore", "Una grande croce rossa: la carta era sulla data sbagliata."),
    ("SegnoSuggerimento", "Un riquadro grigio con il segno di divieto: questa data non è quella giusta."),
    ("Data", "Un'etichetta bianca arrotondata con il bordo arancione, dove si scrive l'anno."),
    ("Linea", "La linea del tempo: una barra blu che finisce con una freccia verso destra."),
    ("Sfondo", "Un fondo color pergamena con un piano più scuro in basso."),
]

INTESTAZIONE = """# Picture manifest

Every picture that a content table names, by the resource path the app asks for, with what the
picture should show. Until a file exists the app draws a placeholder, so art can arrive one file at
a time. The resource path is the one in the first column; the file goes under `assets/images/`
wherever the resource layer maps `Immagini/` (one picture per path, no extension in the path).

Rules for the art: pictures used as answers carry no caption or letter that gives the answer
away; artworks are public-domain works or original drawings; a flat, clear style that a child of
six can read at a glance.

This file is generated by `scripts/content/manifest_immagini.py` from the table scripts; edit the
descriptions there (`scripts/content/immagini_schede.py`, `scripts/content/linea_del_tempo.py`).
"""


OPERE_DARTE_CARTELLA = "Immagini/DisciplineScolastiche/Arte/RiconosciLeOpereDarte/"
OPERE_DARTE_PEZZI = [
    ("Frontone", "Il frontone triangolare del museo con la parola MUSEO."),
    ("Insegna", "Un cartello blu scuro arrotondato con il bordo dorato, su cui sta il nome dell'epoca del piano."),
    ("Cornice", "Una cornice dorata vuota sulla parete chiara: il posto di un'opera."),
    ("Serranda", "Una serranda di metallo grigio a righe, abbassata."),
    ("Piattaforma", "Un piedistallo di marmo chiaro su cui sale l'opera."),
    ("Targa", "Una targa dorata arrotondata per il titolo dell'opera."),
    ("Anteprima", "Il museo a tre piani con qualche opera nelle cornici e un quadro sul piedistallo."),
]


def _opere_darte():
    """(epoch, title, description) of every work, from the drawing script's table."""
    import importlib.util
    percorso = os.path.join(os.path.dirname(QUI), "assets", "make_opere_darte_art.py")
    spec = importlib.util.spec_from_file_location("make_opere_darte_art", percorso)
    modulo = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(modulo)
    return [(e, t, d) for e, opere in modulo.OPERE.items() for t, _, d in opere]


OPERE_DARTE = _opere_darte()


def riga(percorso, descrizione):
    return f"| `{percorso}` | {descrizione} |"


def descrivi_lingua(concetto):
    if concetto.startswith("n") and concetto[1:].isdigit():
        return f"Un cartellino bianco con il numero {concetto[1:]} in cifre."
    if concetto in parole_lingue.COLORI_CONCETTI:
        return f"Un tondo pieno del colore {parole_lingue.COLORI_CONCETTI[concetto]}."
    if concetto in parole_lingue.FAMIGLIA_CONCETTI:
        return ("L'albero di famiglia (nonni, genitori, zii, figli) con segnato in arancione: "
                f"{parole_lingue.FAMIGLIA_CONCETTI[concetto]}.")
    return f"Una figura che mostra «{concetto}» (il concetto della parola, in inglese), senza scritte."


def testo():
    tabelle = quesiti_schede.tabelle()
    righe_tabelle = [t for _, _, t in tabelle]
    parti = [INTESTAZIONE]

    parti.append("## Didactic sheets: question and answer pictures\n")
    parti.append("Named by `img_domanda` (type SMIT), by `ris1`..`ris4` (type SMTI) and by `ris5`, `ris6` "
                 "(type CTI42) of the two `Quesiti` tables.\n")
    parti.append("| Resource path | What it shows |")
    parti.append("|---|---|")
    for nome in sorted(quesiti_schede.immagini_usate(righe_tabelle)):
        parti.append(riga(SCHEDE + nome, IMMAGINI[nome]))

    parti.append("\n## Didactic sheets: backgrounds, one per topic\n")
    parti.append("The sheet quiz shows `" + SFONDI + "` followed by the row's `argomento` behind the "
                 "pages: a light, calm picture about the topic that leaves the middle free for the text.\n")
    parti.append("| Resource path | Topic (subject, school) |")
    parti.append("|---|---|")
    argomenti = {}
    for (_, ordine, tabella) in tabelle:
        for r in tabella[1:]:
            argomenti.setdefault(r[2], set()).add(f"{r[1]}, {ordine}")
    for argomento in sorted(argomenti):
        parti.append(riga(SFONDI + argomento, "; ".join(sorted(argomenti[argomento]))))

    parti.append("\nThe sheet quiz's own pictures (`scripts/assets/make_schede_art.py` draws them):\n")
    parti.append("| Resource path | What it shows |")
    parti.append("|---|---|")
    parti.append(riga(SCHEDE + "Feedback/Corretto",
                      "Un grande tondo verde con un segno di spunta bianco e una faccina con gli occhi a stella."))
    parti.append(riga(SCHEDE + "Feedback/Errato",
                      "Un grande tondo rosso con una X bianca e una faccina pensierosa."))
    parti.append(riga("Immagini/tratteggio",
                      "Un trattino bianco arrotondato e uno spazio vuoto: ripetuto lungo una linea la tratteggia."))

    parti.append("\n## Timeline events\n")
    parti.append("The timeline card of each event shows `" + linea_del_tempo.PERCORSO_IMMAGINI + "` "
                 "followed by the event's `id`: a scene of the event, with no date written on it (the "
                 "child matches the card to its year).\n")
    parti.append("| Resource path | What it shows |")
    parti.append("|---|---|")
    for percorso, descrizione in linea_del_tempo.immagini():
        parti.append(riga(percorso, descrizione))

    parti.append("\n## Picture-word games (English, French, Spanish)\n")
    parti.append("Each word of the three word tables names its picture under its language's root and its "
                 "category's folder (`scripts/content/parole_lingue.py`); the picture shows the word's concept "
                 "and never the word (`scripts/assets/make_lingue_art.py` draws them).\n")
    parti.append("| Resource path | What it shows |")
    parti.append("|---|---|")
    for percorso, concetto in parole_lingue.immagini():
        parti.append(riga(percorso, descrivi_lingua(concetto)))
    parti.append(riga("Immagini/DisciplineScolastiche/Lingue/Bersaglio",
                      "Il bersaglio rotondo bianco con gli anelli blu e arancione su cui sta ogni figura."))
    parti.append(riga("Immagini/DisciplineScolastiche/Lingue/Indicatore",
                      "Una freccia arancione che punta in basso, sopra la figura giusta dopo un errore."))

    parti.append("\n## Pixel art models (media folder)\n")
    parti.append("The pixel-art exercise reads each model from the media folder (`assets/video/`), 16 x 16 pixels "
                 "in the palette's colours, written as letter grids in `scripts/content/pixel_art.py` and "
                 "saved by `scripts/assets/make_pixel_art.py`.\n")
    parti.append("| Resource path | What it shows |")
    parti.append("|---|---|")
    for percorso, descrizione in pixel_art.immagini():
        parti.append(riga(percorso, descrizione))
    parti.append("\n## Shop grid (geography)\n")
    parti.append("The shop grid's pictures (`scripts/assets/make_orientamento_art.py` draws them): a shop front "
                 "tells its trade by the sign over its awning, never by a written name.\n")
    parti.append("| Resource path | What it shows |")
    parti.append("|---|---|")
    for n, (nome, segno) in enumerate(NEGOZI):
        parti.append(riga(ORIENTAMENTO + f"Negozi/{n}",
                          f"La vetrina di un negozio ({nome}) con l'insegna: {segno}, e due piccoli in vetrina."))
    parti.append(riga(ORIENTAMENTO + "IlluminazioneCella",
                      "Un quadrato bianco arrotondato, trasparente all'interno: la luce di una casella."))
    parti.append(riga(ORIENTAMENTO + "IlluminazioneCorretto",
                      "Un quadrato bianco arrotondato con un bordo spesso e un segno di spunta."))
    parti.append(riga(ORIENTAMENTO + "Cartellone", "Un cartellone di legno su due pali, con il pannello bianco."))
    parti.append(riga(ORIENTAMENTO + "ButtonLocation", "Un bottone rotondo arancione con una puntina rossa."))
    parti.append(riga(ORIENTAMENTO + "Anteprima",
                      "Una piccola griglia con lettere e numeri, qualche negozio e il cartellone accanto."))
    parti.extend(righe_esprimersi())
    parti.append("\n## Sequence ordering's train (mathematics)\n")
    parti.append("The train game's pictures (`scripts/assets/make_riordina_sequenza_art.py` draws them); the "
                 "wheels are pictures of their own, turned by the game.\n")
    parti.append("| Resource path | What it shows |")
    parti.append("|---|---|")
    for nome, descrizione in TRENO:
        parti.append(riga(TRENO_CARTELLA + nome, descrizione))
    parti.append("\n## Animal classification (science)\n")
    parti.append("The animals are named by their three category letters (V or I, P or B, M or O) and their Italian "
                 "name; the game judges by those letters (`scripts/assets/make_animali_art.py` draws them).\n")
    parti.append("| Resource path | What it shows |")
    parti.append("|---|---|")
    for nome, descrizione in ANIMALI_GIOCO:
        parti.append(riga(ANIMALI + nome, descrizione))
    parti.append("\n## Photo ordering (history)\n")
    parti.append("Each series is four photos of one change over time, stage 0 the oldest, numbered base + stage "
                 "(`scripts/assets/make_riordina_le_foto_art.py` draws them); nothing is written on a photo.\n")
    parti.append("| Resource path | What it shows |")
    parti.append("|---|---|")
    for k, serie in enumerate(SERIE_FOTO):
        for i in range(4):
            parti.append(riga(FOTO + f"Alternative/{10 * (k + 1) + i}", f"{serie}: fase {i + 1} di 4."))
    for nome, descrizione in [("Bambina0", "Una bambina con la maglia arancione, serena."),
                              ("BambinaCorretta", "La stessa bambina che esulta a braccia alzate."),
                              ("BambinaErrata", "La stessa bambina triste, con una lacrima."),
                              ("Cornice", "Una cornice di legno vuota."),
                              ("Etichetta", "Un tondo arancione con il bordo bianco (il posto giusto: 1°, 2°...)."),
                              ("Sfondo", "Una parete chiara sopra un piano di legno.")]:
        parti.append(riga(FOTO + nome, descrizione))
    parti.append("\n## Timeline game\n")
    parti.append("The timeline game's cards, deck, slots, markers, date labels and backdrop "
                 "(`scripts/assets/make_linea_del_tempo_art.py` draws them with the event pictures above).\n")
    parti.append("| Resource path | What it shows |")
    parti.append("|---|---|")
    for nome, descrizione in LINEA_DEL_TEMPO_GIOCO:
        parti.append(riga(LINEA_DEL_TEMPO + nome, descrizione))
    parti.append("\n## Artworks by epoch (art)\n")
    parti.append("Four works per epoch, each named by its title (`scripts/assets/make_opere_darte_art.py` draws "
                 "them as flat renditions of public-domain works, the contemporary ones as original drawings); "
                 "the plaque shows the title, so the picture may carry none.\n")
    parti.append("| Resource path | What it shows |")
    parti.append("|---|---|")
    for epoca, titolo, descrizione in OPERE_DARTE:
        parti.append(riga(OPERE_DARTE_CARTELLA + "Opere/" + titolo, f"({epoca}) {descrizione}"))
    for nome, descrizione in OPERE_DARTE_PEZZI:
        parti.append(riga(OPERE_DARTE_CARTELLA + nome, descrizione))
    parti += manifest_geometria_matematica.sezioni(riga)
    parti.extend(territori())
    parti.extend(righe_sfida())
    return "\n".join(parti) + "\n"


ESPRIMERSI = "Immagini/DisciplineScolastiche/Arte/EsprimersiEComunicare/"
LINEE = [
    ("Linea Orizzontale", "Una linea dritta orizzontale."),
    ("Linea Verticale", "Una linea dritta verticale."),
    ("Linea Curva", "Una linea curva che sale e scende come un'onda."),
    ("Linea Spezzata", "Una linea spezzata a zig-zag."),
    ("Linea Continua", "Una linea continua appena arcuata, senza interruzioni."),
    ("Linea Interrotta", "La stessa linea arcuata fatta di trattini staccati."),
    ("Linea Chiusa", "Una linea curva che gira tutto intorno e si chiude su se stessa."),
    ("Linea Aperta", "La stessa linea curva con un'apertura: le due estremità non si toccano."),
    ("Colore Primario", "Una macchia di colore con alcune gocce intorno (colorata dal gioco)."),
    ("Colore Secondario", "Una macchia di colore di un'altra forma, con alcune gocce intorno (colorata dal gioco)."),
]


def righe_esprimersi():
    """The line and colour exercise's pictures (`scripts/assets/make_esprimersi_art.py`)."""
    parti = ["\n## Lines and colours (art)\n",
             "The line and colour exercise's pictures (`scripts/assets/make_esprimersi_art.py` draws them), white "
             "with a grey rim: the exercise tints them (the lines dark blue, the two colours light orange and "
             "violet). Each kind's picture is named by the kind's text.\n",
             "| Resource path | What it shows |", "|---|---|"]
    for nome, descrizione in LINEE:
        parti.append(riga(ESPRIMERSI + "Linea/" + nome, descrizione))
    for nome, descrizione in (
            ("Bottone", "Una carta bianca con gli angoli arrotondati e il bordo grigio chiaro."),
            ("Quadrato", "Un quadrato vuoto chiaro con il bordo grigio tratteggiato."),
            ("Catenaccio", "Il corpo di un lucchetto con il buco della serratura."),
            ("Arco", "L'arco grigio a forma di U di un lucchetto."),
            ("Barra", "Una barra bianca arrotondata (colorata dal gioco)."),
            ("Anteprima", "Due carte con una linea orizzontale e una verticale, il nome in alto e cinque quadrati.")):
        parti.append(riga(ESPRIMERSI + nome, descrizione))
    return parti


SFIDA = "Immagini/DisciplineScolastiche/Sfida/"


def righe_sfida():
    """The two-team challenge's talking robot (`scripts/assets/make_sfida_art.py`)."""
    parti = ["\n## Two-team challenge\n",
             "The robot beside the spoken instructions (`scripts/assets/make_sfida_art.py` draws it): the game swaps "
             "picture 0 and picture 1 while the sound is loud, so only the mouth differs.\n",
             "| Resource path | What it shows |", "|---|---|"]
    for nome, descrizione in (
            ("Robottino0", "Un robot simpatico visto di fronte, testa azzurra con l'antenna rossa, occhi tondi e "
                           "guance rosa, che sorride a bocca chiusa."),
            ("Robottino1", "Lo stesso robot con la bocca aperta mentre parla (lingua rosa e denti bianchi).")):
        parti.append(riga(SFIDA + nome, descrizione))
    return parti


TERRITORI = "Immagini/DisciplineScolastiche/Geografia/Territori/"
# The territories exercise's three maps: folder, what the map shows, its territories.
MAPPE_TERRITORI = [
    ("Italia", "l'Italia con le sue 20 regioni, ciascuna di un colore, nel mare",
     ["Abruzzo", "Basilicata", "Calabria", "Campania", "Emilia-Romagna", "Friuli-Venezia Giulia", "Lazio", "Liguria",
      "Lombardia", "Marche", "Molise", "Piemonte", "Puglia", "Sardegna", "Sicilia", "Toscana", "Trentino-Alto Adige",
      "Umbria", "Valle D'Aosta", "Veneto"]),
    ("NazioniEuropee", "l'Europa con le sue nazioni colorate e i confini; le terre intorno chiare, senza confini",
     ["Albania", "Armenia", "Austria", "Azerbaijan", "Belgio", "Bielorussia", "Bosnia", "Bulgaria", "Corsica", "Croazia",
      "Danimarca", "Estonia", "Finlandia", "Francia", "Georgia", "Germania", "Grecia", "Irlanda", "Islanda", "Italia",
      "Kosovo", "Lettonia", "Lituania", "Lussemburgo", "Macedonia", "Moldavia", "Montenegro", "Norvegia",
      "Paesi Bassi", "Polonia", "Portogallo", "Regno Unito", "Repubblica Ceca", "Romania", "Russia", "Serbia",
      "Slovenia", "Spagna", "Svezia", "Svizzera", "Ucraina", "Ungheria"]),
    ("Continenti", "il planisfero con i sette continenti, ciascuno di un colore, e i meridiani e i paralleli",
     ["Africa", "America del nord", "America del sud", "Antartide", "Asia", "Europa", "Oceania"]),
]


def territori():
    parti = ["\n## Territories (geography)\n",
             "The territories exercise's maps and pieces (`scripts/assets/make_territori_art.py` draws them from "
             "the map packages named in `assets/SOURCES.md`): no map carries a written name.\n",
             "| Resource path | What it shows |", "|---|---|"]
    for cartella, descrizione, nomi in MAPPE_TERRITORI:
        parti.append(riga(TERRITORI + cartella + "/Sfondo", f"La carta: {descrizione}."))
        for nome in nomi:
            parti.append(riga(TERRITORI + f"{cartella}/{nome}/Evidenziato",
                              f"La sagoma di {nome} in giallo con il bordo arancione: il territorio toccato."))
            parti.append(riga(TERRITORI + f"{cartella}/{nome}/Disabilitato",
                              f"La sagoma di {nome} in grigio a righe bianche: fuori gioco per il suggerimento."))
    for nome, descrizione in [("Pin", "Una puntina rossa con la punta grigia in basso."),
                              ("Presa", "Un anello bianco: la puntina tenuta dal dito."),
                              ("Punta", "Un puntino bianco bordato di scuro: dove tocca la punta."),
                              ("Sbagliato", "Una croce rossa su un disco bianco."),
                              ("Stella", "Una stella bianca a cinque punte (colorata dall'effetto)."),
                              ("Nuvoletta", "Una nuvoletta bianca lunga, con il bordo grigio.")]:
        parti.append(riga(TERRITORI + nome, descrizione))
    return parti


def main():
    radice = os.path.dirname(os.path.dirname(QUI))
    percorso = os.path.join(radice, "assets", "images", "MANIFEST.md")
    contenuto = testo()
    if "|" in "".join(IMMAGINI.values()):
        print("una descrizione contiene '|'", file=sys.stderr)
        return 1
    with open(percorso, "w", encoding="utf-8", newline="") as f:
        f.write(contenuto)
    print(f"assets/images/MANIFEST.md: {contenuto.count(chr(10) + '| `')} immagini")
    return 0


if __name__ == "__main__":
    sys.exit(main())
