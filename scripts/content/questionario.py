#!/usr/bin/env python3
"""Writes testi/QuestionarioStileApprendimento.txt, the learning-style questionnaire's content, written for
this project in Italian: the 40 statements in their scoring order (each a first-person sentence about a study
habit; the style each one feeds is fixed by the screen's scoring table), the four answer captions from the
weakest to the strongest, and the subjects and difficulties of the teaching-material view.

Rows: tipo|numero|testo, with tipo "domanda", "risposta", "materia" or "difficolta"."""
import os

RIGHE = [
    ('domanda', 1, 'Mentre studio, sottolineare o evidenziare parole e frasi mi aiuta a concentrarmi.'),
    ('domanda', 2, "Mi piace lavorare senza programmare tutto dall'inizio, aggiustando le cose strada facendo."),
    ('domanda', 3, 'Preferisco i compiti che ognuno può svolgere nel modo che preferisce.'),
    ('domanda', 4, 'Faccio fatica a capire una parola o un concetto se non ci sono degli esempi.'),
    ('domanda', 5, 'I grafici e gli schemi senza spiegazioni scritte mi confondono.'),
    ('domanda', 6, 'Preferisco lavorare un passo alla volta, finendo un compito prima di cominciare il successivo.'),
    ('domanda', 7, 'Ricordo meglio un argomento quando lo vivo direttamente, con un esperimento, un modellino o una ricerca.'),
    ('domanda', 8, 'Preferisco imparare leggendo un libro piuttosto che ascoltando una lezione.'),
    ('domanda', 9, 'Mi basta capire le idee generali di un argomento, senza fermarmi sui dettagli.'),
    ('domanda', 10, 'Capisco meglio un argomento parlandone o discutendone che leggendolo da solo.'),
    ('domanda', 11, 'Mi piace lavorare in gruppo.'),
    ('domanda', 12, 'In un libro imparo di più dalle figure, dai grafici e dalle cartine che dal testo scritto.'),
    ('domanda', 13, 'Quando racconto o riferisco qualcosa, mi soffermo sui dettagli.'),
    ('domanda', 14, 'Riesco a seguire bene chi parla anche senza guardarlo in viso.'),
    ('domanda', 15, 'Capisco meglio le istruzioni di un compito quando sono scritte.'),
    ('domanda', 16, "Preferisco che sia l'insegnante a decidere come formare i gruppi."),
    ('domanda', 17, 'Scrivere o disegnare durante una lezione o una discussione mi aiuta a concentrarmi.'),
    ('domanda', 18, 'Imparo e ricordo di più quando studio da solo.'),
    ('domanda', 19, "Nei lavori di gruppo preferisco che l'insegnante lasci al gruppo la divisione dei compiti."),
    ('domanda', 20, 'Organizzo il mio tempo, sia nello studio sia nelle altre attività.'),
    ('domanda', 21, 'Mentre leggo, mi faccio delle immagini nella mente della storia, dei personaggi o delle idee.'),
    ('domanda', 22, 'Mentre studio ho bisogno di fare pause frequenti e di muovermi.'),
    ('domanda', 23, 'Alla fine di un lavoro di gruppo sento di aver imparato più che lavorando da solo.'),
    ('domanda', 24, 'Preferisco esercizi con una sola soluzione o risposta a quelli aperti e creativi.'),
    ('domanda', 25, 'Quando lavoro in classe con un compagno o in gruppo, mi sembra di perdere tempo.'),
    ('domanda', 26, 'Ricordo più facilmente le figure di un libro quando sono stampate a colori vivaci.'),
    ('domanda', 27, "Imparo meglio partendo da una visione d'insieme piuttosto che dai dettagli."),
    ('domanda', 28, 'Preferisco che una regola o una teoria mi venga spiegata chiaramente prima di applicarla.'),
    ('domanda', 29, 'Faccio disegni e schemi per capire un testo che sto studiando.'),
    ('domanda', 30, 'Imparo di più con le lezioni in classe che studiando a casa.'),
    ('domanda', 31, 'Non mi piace leggere o ascoltare le istruzioni di un compito: preferisco cominciare subito.'),
    ('domanda', 32, 'Capisco meglio le istruzioni di un compito quando mi vengono anche spiegate a voce.'),
    ('domanda', 33, 'Preferisco che siano gli studenti a decidere come formare i gruppi.'),
    ('domanda', 34, 'Durante le spiegazioni e le discussioni prendo appunti e poi li rileggo da solo.'),
    ('domanda', 35, 'Mi riesce abbastanza facile riassumere quello che si è detto in una discussione.'),
    ('domanda', 36, 'Mi concentro di più quando leggo o ripeto ad alta voce.'),
    ('domanda', 37, 'Imparo di più a casa che in classe.'),
    ('domanda', 38, "Per capire se una cosa è giusta mi affido più all'intuito che alla logica."),
    ('domanda', 39, 'Preferisco imparare da un video o da una registrazione piuttosto che da un libro.'),
    ('domanda', 40, 'Quando studio su un libro prendo appunti o faccio dei riassunti.'),
    ('risposta', 1, 'Per niente'),
    ('risposta', 2, 'Poco'),
    ('risposta', 3, 'Abbastanza'),
    ('risposta', 4, 'Molto'),
    ('materia', 1, 'Italiano'),
    ('materia', 2, 'Matematica'),
    ('materia', 3, 'Storia'),
    ('materia', 4, 'Geografia'),
    ('materia', 5, 'Scienze'),
    ('materia', 6, 'Inglese'),
    ('materia', 7, 'Arte'),
    ('materia', 8, 'Musica'),
    ('materia', 9, 'Tecnologia'),
    ('difficolta', 1, 'Facile'),
    ('difficolta', 2, 'Media'),
    ('difficolta', 3, 'Difficile'),
]


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    path = os.path.join(root, "assets", "testi", "QuestionarioStileApprendimento.txt")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("tipo|numero|testo\n")
        for tipo, numero, testo in RIGHE:
            assert "|" not in testo and "\n" not in testo, testo
            f.write(f"{tipo}|{numero}|{testo}\n")
    print(f"wrote {path}: {sum(1 for r in RIGHE if r[0] == 'domanda')} statements")


if __name__ == "__main__":
    main()
