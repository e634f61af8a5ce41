"""Challenge questions of mathematics, primary I to V and lower secondary I to III.

Every question is generated from a seeded table of numbers (the same run always writes the same files),
with wrong options that a child could really pick: a slip of one, the wrong operation, a misplaced digit,
a forgotten carry. The topics follow the year:
  Primaria I    numbers to 20: addition, subtraction, before and after, tens and units, doubles
  Primaria II   numbers to 100: carries, the tables of 2, 3, 4, 5 and 10, halves, even numbers
  Primaria III  numbers to 1000: all the tables, exact division, place value, x10 x100, unit fractions
  Primaria IV   long multiplication, division with remainder, tenths and hundredths, equivalent fractions,
                multiples, Roman numerals
  Primaria V    decimals, fractions of a quantity, percentages, squares, order of operations, primes
  Secondaria I  powers and their rules, divisibility, GCD and LCM, operations with fractions
  Secondaria II square roots, proportions, percentages, direct and inverse proportionality, decimals
  Secondaria III integers, algebra, first-degree equations, probability, statistics, scientific notation
"""

import sfide_matematica_primaria as pr
import sfide_matematica_secondaria as se
from sfide import Sfida
from sfide_numeri import domande

MATERIA = "Matematica"
ISTRUZIONI_CALCOLO = ("Ogni squadra gioca nella sua metà dello schermo.\\n"
                      "Fate il calcolo a mente o su un foglio, poi toccate il risultato giusto.\\n"
                      "Vince la squadra che risponde bene a più domande.")
ISTRUZIONI_PROBLEMI = ("Ogni squadra gioca nella sua metà dello schermo.\\n"
                       "Leggete bene il problema, ragionate insieme e toccate la risposta giusta.\\n"
                       "Vince la squadra che risponde bene a più domande.")


def _sfida(ordinamento, anno, nome, titolo, generatori, quante, istruzioni, extra=()):
    seme = f"{MATERIA}/{ordinamento}/{anno}/{nome}"
    qs = list(extra) + domande(seme, generatori, quante - len(extra))
    return Sfida(ordinamento, anno, MATERIA, nome, titolo, qs, istruzioni)


def sfide():
    P, S = "Primaria", "Secondaria"
    C, Q = ISTRUZIONI_CALCOLO, ISTRUZIONI_PROBLEMI
    return [
        _sfida(P, "I", "Sfida 1", "Addizioni e sottrazioni entro il 20",
               [pr.p1_addizione, pr.p1_sottrazione, pr.p1_dopo, pr.p1_addizione, pr.p1_sottrazione,
                pr.p1_maggiore, pr.p1_decine, pr.p1_doppio, pr.p1_completa], 36, C),
        _sfida(P, "I", "Sfida 2", "Piccoli problemi entro il 20",
               [pr.p1_problema, pr.p1_problema, pr.p1_completa, pr.p1_doppio], 30, Q),
        _sfida(P, "II", "Sfida 1", "Calcoli entro il 100 e tabelline",
               [pr.p2_addizione, pr.p2_sottrazione, pr.p2_tabellina, pr.p2_cifre, pr.p2_meta, pr.p2_pari,
                pr.p2_cento, pr.p2_tabellina], 40, C),
        _sfida(P, "II", "Sfida 2", "Problemi entro il 100",
               [pr.p2_problema, pr.p2_problema, pr.p2_cento, pr.p2_meta], 30, Q),
        _sfida(P, "III", "Sfida 1", "Tabelline, divisioni e numeri fino a 1000",
               [pr.p3_tabellina, pr.p3_divisione, pr.p3_addizione, pr.p3_sottrazione, pr.p3_valore, pr.p3_per10,
                pr.p3_frazione, pr.p3_tabellina, pr.p3_divisione], 40, C),
        _sfida(P, "III", "Sfida 2", "Problemi con le quattro operazioni",
               [pr.p3_problema, pr.p3_problema, pr.p3_frazione, pr.p3_divisione], 30, Q),
        _sfida(P, "IV", "Sfida 1", "Moltiplicazioni, divisioni, decimali e frazioni",
               [pr.p4_moltiplicazione, pr.p4_resto, pr.p4_decimali, pr.p4_equivalenti, pr.p4_multiplo,
                pr.p4_romani, pr.p4_per10_decimali, pr.p4_compreso], 40, C),
        _sfida(P, "IV", "Sfida 2", "Problemi di ogni giorno",
               [pr.p4_problema, pr.p4_problema, pr.p4_resto, pr.p4_per10_decimali], 30, Q),
        _sfida(P, "V", "Sfida 1", "Decimali, frazioni e percentuali",
               [pr.p5_addizione_decimali, pr.p5_sottrazione_decimali, pr.p5_moltiplica_decimali,
                pr.p5_percentuale, pr.p5_frazione_di, pr.p5_somma_frazioni, pr.p5_frazione_decimale,
                pr.p5_quadrato, pr.p5_espressione, pr.p5_primo, pr.p5_divisione, pr.p5_grandi_numeri,
                pr.p5_sconto], 60, C),
        _sfida(P, "V", "Sfida 2", "Problemi con decimali e percentuali",
               [pr.p5_problema, pr.p5_sconto, pr.p5_problema, pr.p5_percentuale], 30, Q),
        _sfida(S, "I", "Sfida 1", "Potenze, divisibilità, M.C.D. e m.c.m.",
               [se.s1_potenza, se.s1_regole_potenze, se.s1_zero, se.s1_mcd, se.s1_divisibile, se.s1_espressione,
                se.s1_mcd, se.s1_regole_potenze], 40, C),
        _sfida(S, "I", "Sfida 2", "Le frazioni",
               [se.s1_frazioni_somma, se.s1_frazioni_prodotto, se.s1_semplifica, se.s1_problema], 32, C),
        _sfida(S, "II", "Sfida 1", "Radici, proporzioni e percentuali",
               [se.s2_radice, se.s2_radice_stima, se.s2_proporzione, se.s2_percentuale, se.s2_percentuale_inversa,
                se.s2_diretta, se.s2_inversa, se.s2_generatrice, se.s2_periodico, se.s2_scala,
                se.s2_quadrato_decimale], 44, C),
        _sfida(S, "II", "Sfida 2", "Problemi di proporzionalità e percentuali",
               [se.s2_diretta, se.s2_inversa, se.s2_percentuale_inversa, se.s2_scala, se.s2_percentuale], 30, Q),
        _sfida(S, "III", "Sfida 1", "Numeri relativi, algebra e probabilità",
               [se.s3_relativi_somma, se.s3_relativi_prodotto, se.s3_potenza_negativa, se.s3_monomi,
                se.s3_equazione, se.s3_equazione2, se.s3_valore, se.s3_probabilita_dado, se.s3_probabilita_urna,
                se.s3_media, se.s3_notazione, se.s3_retta], 60, C, extra=se.PRODOTTI_NOTEVOLI),
        _sfida(S, "III", "Sfida 2", "Equazioni, statistica e probabilità",
               [se.s3_equazione, se.s3_equazione2, se.s3_probabilita_urna, se.s3_media, se.s3_valore,
                se.s3_probabilita_dado], 32, Q),
    ]
