/*
 * Holds the candidate lists of an exercise screen and rebuilds the word and syllable lists from
 * shared tables. A list is either the whole table or pointers to chosen rows, so the tables must
 * outlive the builder and must not reallocate. Dimensione, Testo and Elementi then read whichever
 * list the content type selects.
 */
#include "wordexercises/costruttore_lista.h"

#include <utility>

namespace nubio {

CostruttoreLista::CostruttoreLista(std::vector<Tabella::Riga>& parole_, std::vector<Sillabe::Riga>& sillabe_,
                                   PickIndex pick_)
    : parole(parole_), sillabe(sillabe_), pick(std::move(pick_)) {
    Inizia();
}

void CostruttoreLista::Inizia() {
    lista.Condividi(parole);
    listaSillabe.Condividi(sillabe);
}

void CostruttoreLista::GeneraParole(const FiltriParole& filtri, const VariantiParole& varianti) {
    // The shuffle comes before any row pointer is taken. Afterwards the list is its own, even if
    // every row passes, so later calls keep the order until Inizia.
    if (lista.ÈCondivisa(parole))
        Tabella::RandomizzaRighe(parole, pick);
    std::vector<Tabella::Riga*> filtrate;
    for (Tabella::Riga& r : parole)
        if (PassaTestParola(r, filtri, varianti))
            filtrate.push_back(&r);
    lista.Assegna(std::move(filtrate));
}

void CostruttoreLista::GeneraSillabe(const std::optional<std::string>& struttura) {
    if (listaSillabe.ÈCondivisa(sillabe))
        Sillabe::RandomizzaRighe(sillabe, pick);
    // Without a chosen structure the list stays the table itself, so the next call shuffles again;
    // after a filtered result it does not.
    listaSillabe.Condividi(sillabe);
    if (!struttura || *struttura == kTutte)
        return;
    std::vector<Sillabe::Riga*> filtrate;
    for (Sillabe::Riga& r : sillabe)
        if (r.struttura_ortografica == *struttura)
            filtrate.push_back(&r);
    listaSillabe.Assegna(std::move(filtrate));
}

std::size_t CostruttoreLista::Dimensione(TipoContenuto tipo) const {
    switch (tipo) {
    case TipoContenuto::Parole:
        return lista.size();
    case TipoContenuto::CoppieMinime:
        return listaCoppia.size();
    case TipoContenuto::Sillabe:
        return listaSillabe.size();
    case TipoContenuto::NonParole:
        return listaNonParole.size();
    }
    return 0;
}

std::string CostruttoreLista::Testo(TipoContenuto tipo, std::size_t i) const {
    if (i >= Dimensione(tipo))
        return {};
    switch (tipo) {
    case TipoContenuto::Parole:
        return lista[i].parola;
    case TipoContenuto::CoppieMinime:
        return listaCoppia[i].prima + "/" + listaCoppia[i].seconda;
    case TipoContenuto::Sillabe:
        return listaSillabe[i].sillaba;
    case TipoContenuto::NonParole:
        return listaNonParole[i];
    }
    return {};
}

std::vector<std::string> CostruttoreLista::Elementi(TipoContenuto tipo, std::size_t righe) const {
    std::vector<std::string> elementi;
    // Capped at the candidates available. Three rows of pairs give six elements, since each pair
    // adds two.
    const std::size_t n = std::min(righe, Dimensione(tipo));
    for (std::size_t i = 0; i < n; ++i) {
        if (tipo == TipoContenuto::CoppieMinime) {
            elementi.push_back(listaCoppia[i].prima);
            elementi.push_back(listaCoppia[i].seconda);
        } else {
            elementi.push_back(Testo(tipo, i));
        }
    }
    return elementi;
}

} // namespace nubio
