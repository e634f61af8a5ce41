#!/usr/bin/env python3
"""The pixel-art models "0".."9" and their palette: each model is 16 lines of 16 letters, one letter per
palette colour, read top row first. scripts/assets/make_pixel_art.py saves them as the 16 x 16 PNG files
of the media folder; the exercise's palette buttons carry exactly these 8-bit colours (standard library
only).
"""

# The palette: letter, Italian colour name, 8-bit RGBA. White comes first: the drawing grid starts white.
PALETTE = [
    ("W", "bianco", (255, 255, 255, 255)),
    ("K", "nero", (0, 0, 0, 255)),
    ("R", "rosso", (229, 57, 53, 255)),
    ("O", "arancione", (251, 140, 0, 255)),
    ("Y", "giallo", (253, 216, 53, 255)),
    ("G", "verde", (67, 160, 71, 255)),
    ("C", "azzurro", (129, 212, 250, 255)),
    ("B", "blu", (30, 136, 229, 255)),
    ("N", "marrone", (121, 85, 72, 255)),
    ("P", "rosa", (244, 143, 177, 255)),
]

# name, what it shows, the 16 rows.
MODELLI = [
    ("0", "Un cuore rosso su fondo bianco.", [
        "WWWWWWWWWWWWWWWW",
        "WWWWWWWWWWWWWWWW",
        "WWWRRRWWWWRRRWWW",
        "WWRRRRRWWRRRRRWW",
        "WRRRRRRRRRRRRRRW",
        "WRRRRRRRRRRRRRRW",
        "WRRRRRRRRRRRRRRW",
        "WRRRRRRRRRRRRRRW",
        "WWRRRRRRRRRRRRWW",
        "WWWRRRRRRRRRRWWW",
        "WWWWRRRRRRRRWWWW",
        "WWWWWRRRRRRWWWWW",
        "WWWWWWRRRRWWWWWW",
        "WWWWWWWRRWWWWWWW",
        "WWWWWWWWWWWWWWWW",
        "WWWWWWWWWWWWWWWW",
    ]),
    ("1", "Una stella gialla a cinque punte su fondo bianco.", [
        "WWWWWWWWWWWWWWWW",
        "WWWWWWWYYWWWWWWW",
        "WWWWWWWYYWWWWWWW",
        "WWWWWWYYYYWWWWWW",
        "WWWWWWYYYYWWWWWW",
        "YYYYYYYYYYYYYYYY",
        "WYYYYYYYYYYYYYYW",
        "WWYYYYYYYYYYYYWW",
        "WWWYYYYYYYYYYWWW",
        "WWWWYYYYYYYYWWWW",
        "WWWWYYYYYYYYWWWW",
        "WWWYYYYWWYYYYWWW",
        "WWWYYYWWWWYYYWWW",
        "WWYYYWWWWWWYYYWW",
        "WWYWWWWWWWWWWYWW",
        "WWWWWWWWWWWWWWWW",
    ]),
    ("2", "Una casetta con il tetto rosso, due finestre azzurre, la porta marrone e il prato verde.", [
        "WWWWWWWWWWWWWWWW",
        "WWWWWWWRRWWWWWWW",
        "WWWWWWRRRRWWWWWW",
        "WWWWWRRRRRRWWWWW",
        "WWWWRRRRRRRRWWWW",
        "WWWRRRRRRRRRRWWW",
        "WWRRRRRRRRRRRRWW",
        "WRRRRRRRRRRRRRRW",
        "WWOOOOOOOOOOOOWW",
        "WWOCCOOOOOOCCOWW",
        "WWOCCOOOOOOCCOWW",
        "WWOOOOONNOOOOOWW",
        "WWOOOOONNOOOOOWW",
        "WWOOOOONNOOOOOWW",
        "GGGGGGGGGGGGGGGG",
        "GGGGGGGGGGGGGGGG",
    ]),
    ("3", "Un pesce arancione con l'occhio nero che nuota verso sinistra sopra l'acqua blu.", [
        "WWWWWWWWWWWWWWWW",
        "WWWWWWWWWWWWWWWW",
        "WWWWWWWWWWWWWWWW",
        "WWWWWOOOOOWWWWWW",
        "WWWOOOOOOOOWWWOO",
        "WWOOOOOOOOOOWOOO",
        "WOOKOOOOOOOOOOOW",
        "OOOOOOOOOOOOOOWW",
        "OOOOOOOOOOOOOOWW",
        "WOOOOOOOOOOOOOOW",
        "WWOOOOOOOOOOWOOO",
        "WWWOOOOOOOOWWWOO",
        "WWWWWOOOOOWWWWWW",
        "WWWWWWWWWWWWWWWW",
        "BBBBBBBBBBBBBBBB",
        "BBBBBBBBBBBBBBBB",
    ]),
    ("4", "Un fiore rosa con il centro giallo, lo stelo e due foglie verdi.", [
        "WWWWWWWWWWWWWWWW",
        "WWWWWWPPPPWWWWWW",
        "WWWWWPPPPPPWWWWW",
        "WWWPPPPPPPPPPWWW",
        "WWPPPPPYYPPPPPWW",
        "WWPPPPYYYYPPPPWW",
        "WWPPPPYYYYPPPPWW",
        "WWPPPPPYYPPPPPWW",
        "WWWPPPPPPPPPPWWW",
        "WWWWWPPPPPPWWWWW",
        "WWWWWWWGGWWWWWWW",
        "WWWGGWWGGWWGGWWW",
        "WWWWGGWGGWGGWWWW",
        "WWWWWGGGGGGWWWWW",
        "WWWWWWWGGWWWWWWW",
        "WWWWWWWGGWWWWWWW",
    ]),
    ("5", "Una faccina gialla sorridente con gli occhi e la bocca neri.", [
        "WWWWWWWWWWWWWWWW",
        "WWWWWYYYYYYWWWWW",
        "WWWYYYYYYYYYYWWW",
        "WWYYYYYYYYYYYYWW",
        "WYYYYYYYYYYYYYYW",
        "WYYYKKYYYYKKYYYW",
        "YYYYKKYYYYKKYYYY",
        "YYYYYYYYYYYYYYYY",
        "YYYYYYYYYYYYYYYY",
        "YYKYYYYYYYYYYKYY",
        "WYYKYYYYYYYYKYYW",
        "WYYYKKYYYYKKYYYW",
        "WWYYYYKKKKYYYYWW",
        "WWWYYYYYYYYYYWWW",
        "WWWWWYYYYYYWWWWW",
        "WWWWWWWWWWWWWWWW",
    ]),
    ("6", "Un albero con la chioma verde, tre mele rosse e il tronco marrone sul prato.", [
        "WWWWWWWWWWWWWWWW",
        "WWWWWWGGGGWWWWWW",
        "WWWWGGGGGGGGWWWW",
        "WWWGGGGGGGGGGWWW",
        "WWGGRGGGGGGGGGWW",
        "WGGGGGGGGGGGGGGW",
        "WGGGGGGGGGRGGGGW",
        "WGGGGGGGGGGGGGGW",
        "WWGGGGRGGGGGGGWW",
        "WWWGGGGGGGGGGWWW",
        "WWWWWGNNNNGWWWWW",
        "WWWWWWNNNNWWWWWW",
        "WWWWWWNNNNWWWWWW",
        "WWWWWWNNNNWWWWWW",
        "WWWWWNNNNNNWWWWW",
        "GGGGGGGGGGGGGGGG",
    ]),
    ("7", "Una barca a vela con la vela bianca e lo scafo marrone sul mare blu, sotto il cielo azzurro.", [
        "CCCCCCCCCCCCCCCC",
        "CCCCCCCKRCCCCCCC",
        "CCCCCCCKWCCCCCCC",
        "CCCCCCCKWWCCCCCC",
        "CCCCCCCKWWWCCCCC",
        "CCCCCCCKWWWWCCCC",
        "CCCCCCCKWWWWWCCC",
        "CCCCCCCKWWWWWWCC",
        "CCCCCCCKCCCCCCCC",
        "CCCCCCCKCCCCCCCC",
        "CNNNNNNNNNNNNNNC",
        "CCNNNNNNNNNNNNCC",
        "CCCNNNNNNNNNNCCC",
        "BBBBBBBBBBBBBBBB",
        "BBBBBBBBBBBBBBBB",
        "BBBBBBBBBBBBBBBB",
    ]),
    ("8", "Il muso di un gatto arancione con le orecchie a punta, gli occhi neri, il naso rosa e i baffi.", [
        "WWWWWWWWWWWWWWWW",
        "WWOWWWWWWWWWWOWW",
        "WWOOWWWWWWWWOOWW",
        "WWOOOWWWWWWOOOWW",
        "WWOOOOOOOOOOOOWW",
        "WOOOOOOOOOOOOOOW",
        "WOOOKKOOOOKKOOOW",
        "WOOOKKOOOOKKOOOW",
        "WOOOOOOOOOOOOOOW",
        "KKOOOOOPPOOOOOKK",
        "WOKKOOOPPOOOKKOW",
        "WOOOOOKOOKOOOOOW",
        "WWOOOOOKKOOOOOWW",
        "WWWOOOOOOOOOOWWW",
        "WWWWWOOOOOOWWWWW",
        "WWWWWWWWWWWWWWWW",
    ]),
    ("9", "Un sole giallo con i raggi arancioni nel cielo azzurro.", [
        "CCCCCCCOOCCCCCCC",
        "COCCCCCOOCCCCCOC",
        "CCOCCCCCCCCCCOCC",
        "CCCOCCYYYYCCOCCC",
        "CCCCCYYYYYYCCCCC",
        "CCCCYYYYYYYYCCCC",
        "CCCYYYYYYYYYYCCC",
        "OOCYYYYYYYYYYCOO",
        "OOCYYYYYYYYYYCOO",
        "CCCYYYYYYYYYYCCC",
        "CCCCYYYYYYYYCCCC",
        "CCCCCYYYYYYCCCCC",
        "CCCOCCYYYYCCOCCC",
        "CCOCCCCCCCCCCOCC",
        "COCCCCCOOCCCCCOC",
        "CCCCCCCOOCCCCCCC",
    ]),
]

PERCORSO = "PixelArt/"


def colori():
    return {lettera: rgba for lettera, _, rgba in PALETTE}


def verifica():
    """Every model has 16 rows of 16 palette letters; the names are "0".."9" in order."""
    lettere = colori()
    for i, (nome, _, righe) in enumerate(MODELLI):
        if nome != str(i):
            raise ValueError(f"model {i} is named {nome!r}")
        if len(righe) != 16:
            raise ValueError(f"model {nome}: {len(righe)} rows")
        for r, riga in enumerate(righe):
            if len(riga) != 16 or any(ch not in lettere for ch in riga):
                raise ValueError(f"model {nome} row {r}: {riga!r}")


def immagini():
    """(media-folder path, description) of each model."""
    return [(PERCORSO + nome + ".png", descrizione) for nome, descrizione, _ in MODELLI]


INTESTAZIONE_FLOW = """# Written by scripts/content/pixel_art.py --flow from model "1"'s letter grid (do not edit by hand).
# A teacher opens pixel art from the school-subjects menu, picks model "1" and the child copies it: row by
# row, each run of one colour other than the grid's white painted by a tap (one cell) or a drag along it,
# picking the colour first when it changes; finished, the chooser says "corretto". Started again on model
# "0" and finished unpainted, it says "errato".
wait-scene Accesso 10
type emailSignIn ${NUBIO_FLOW_EMAIL}
type passwordSignIn ${NUBIO_FLOW_PASSWORD}
tap buttonAccedi
wait-scene Interfaccia 30
wait 1.5
tap contentStudenti/1
wait 0.1
tap popUpStudenteSelezionato/DisciplineScolasticheButton
wait-scene DisciplineScolastiche 10
wait 0.3
tap bottoniPannelli/Arte
wait 0.6
tap PixelArtButton
wait-scene PixelArtParametri 10
wait 0.1
wait-hidden caricamento 10
screenshot ${NUBIO_FLOW_SCREENSHOTS}/pixel_art_scelta.png
tap Disegni
tap Item 1: 1
wait 0.1
wait-hidden caricamento 10
tap iniziaButton
wait-scene PixelArt 10
wait 0.1
wait-hidden caricamento 10
"""

FINE_FLOW = """tap fineButton
wait-scene PixelArtParametri 10
wait-visible PopUp 2
expect-text PopUp/Intestazione/Titolo Risultati
wait-text PopUp/Messaggio Esercizio svolto in modo corretto
# The loading indicator of the preview's model (read off the main loop, slow on a busy machine) lies over the
# popup until the model is read.
wait-hidden caricamento 10
screenshot ${NUBIO_FLOW_SCREENSHOTS}/pixel_art_corretto.png
tap PopUp/Intestazione/Chiudi
wait-hidden PopUp 2
expect-text Disegni/Label 0
wait-hidden caricamento 10
tap iniziaButton
wait-scene PixelArt 10
wait 0.1
wait-hidden caricamento 10
tap fineButton
wait-scene PixelArtParametri 10
wait-visible PopUp 2
wait-text PopUp/Messaggio Esercizio svolto in modo errato
wait-hidden caricamento 10
tap PopUp/Intestazione/Chiudi
wait-hidden PopUp 2
tap indietroButton
wait-scene DisciplineScolastiche 10
"""


def flow(nome="1"):
    """The flow that paints model `nome` right, then finishes model "0" unpainted."""
    righe = next(r for n, _, r in MODELLI if n == nome)
    indice = {lettera: i for i, (lettera, _, _) in enumerate(PALETTE)}
    bianco = PALETTE[0][0]
    linee = [INTESTAZIONE_FLOW.rstrip("\n")]
    scelto = bianco
    for r, riga in enumerate(righe):
        c = 0
        while c < 16:
            fine = c
            while fine + 1 < 16 and riga[fine + 1] == riga[c]:
                fine += 1
            if riga[c] != bianco:
                if riga[c] != scelto:
                    linee.append(f"tap Tavolozza/Colore{indice[riga[c]]}")
                    scelto = riga[c]
                if fine == c:
                    linee.append(f"tap Quadro/Riga{r}/{c}")
                else:
                    linee.append(f"drag Quadro/Riga{r}/{c} -> Quadro/Riga{r}/{fine} in {0.05 * (fine - c + 1):.2f}")
            c = fine + 1
        if r == 7:
            linee.append("screenshot ${NUBIO_FLOW_SCREENSHOTS}/pixel_art_meta.png")
    return "\n".join(linee) + "\n" + FINE_FLOW


if __name__ == "__main__":
    import os
    import sys
    verifica()
    percorso = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "flows",
                            "pixel_art.flow")
    if "--flow" in sys.argv:
        with open(percorso, "w", encoding="utf-8", newline="") as f:
            f.write(flow())
    elif "--verifica-flow" in sys.argv:
        with open(percorso, encoding="utf-8") as f:
            if f.read() != flow():
                print("tests/flows/pixel_art.flow differs from what scripts/content/pixel_art.py --flow writes",
                      file=sys.stderr)
                sys.exit(1)
    print(f"{len(MODELLI)} modelli, {len(PALETTE)} colori")
