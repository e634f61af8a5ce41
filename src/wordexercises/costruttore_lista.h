#pragma once

#include "shell/content/sillabe.h"
#include "shell/content/tabella.h"
#include "shell/content/table_shuffle.h"
#include "wordexercises/regole_filtri.h"
#include "wordexercises/varianti.h"
#include "wordexercises/vista_righe.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace nubio {

// The list builder of one screen, without any screen: the candidate list of each content type and the
// generations that replace them. The word and syllable lists start as the shared tables themselves, so the
// first shuffles reorder the process-wide tables; a word generation then filters the shared table in its
// current order into a list of its own, so changing a filter and changing it back gives the same list.
class CostruttoreLista {
  public:
    // The shared tables and the screen's draws (every shuffle takes its index from pick).
    CostruttoreLista(std::vector<Tabella::Riga>& parole, std::vector<Sillabe::Riga>& sillabe, PickIndex pick);

    // The scene start: both lists become the shared tables themselves.
    void Inizia();
    // Word generation: the first one shuffles the shared table (the list is still the table itself); then the
    // rows of the shared table that pass every test, in its order, become the list.
    void GeneraParole(const FiltriParole& filtri, const VariantiParole& varianti);
    // Syllable generation: shuffles the shared syllable table when the list is the table itself, then takes
    // the table again, or its rows of one structure when a structure is chosen.
    void GeneraSillabe(const std::optional<std::string>& struttura);

    // The number of candidates of a content type.
    std::size_t Dimensione(TipoContenuto tipo) const;
    // The text of candidate i as a row shows it (a pair as "prima/seconda").
    std::string Testo(TipoContenuto tipo, std::size_t i) const;
    // What a run or a save takes from r shown rows, in order (both words of a pair, first then second).
    std::vector<std::string> Elementi(TipoContenuto tipo, std::size_t righe) const;

    // The candidate lists.
    VistaRighe<Tabella::Riga> lista;
    VistaRighe<Sillabe::Riga> listaSillabe;
    std::vector<Tabella::Coppia> listaCoppia;
    std::vector<Tabella::Coppia> listaDoppie;
    std::vector<Tabella::Coppia> listaFonemi;
    std::vector<std::string> listaNonParole;

    // The shared tables and the draws.
    std::vector<Tabella::Riga>& parole;
    std::vector<Sillabe::Riga>& sillabe;
    PickIndex pick;
};

} // namespace nubio
