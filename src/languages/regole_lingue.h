#pragma once

#include "languages/tabelle_lingue.h"

#include <string>
#include <vector>

namespace nubio {
class RandomGenerator;
}

namespace nubio::lingue {

/// The list a trial draws from: the only one, or at a level-chosen category the primary list at level 0
/// and the secondary one otherwise.
const ListaParole& ListaDi(const Categoria& categoria, int livello);

/// The pool size N of a trial: the list's first N words (never past its end).
int DimensionePool(const Categoria& categoria, const ListaParole& lista, int classe);

/// The word indices of a trial's targets, in target order: for each target one index drawn uniformly from
/// what is left of the pool 0..n-1, so no index is placed twice (fewer targets when the pool runs out).
std::vector<int> Piazza(int n, int bersagli, RandomGenerator& rng);

/// The category group a screen shows for a class: class index + 5 × level index ("0".."7"), or the class
/// index alone for a language without levels.
std::string GruppoCategorie(int classe, int livello);

/// The class numerals offered at a school level: "I".."V" at level 0, "I".."III" otherwise.
std::vector<std::string> ClassiDelLivello(int livello);

/// The words of every list of a table once each, first appearance first (the clips a language needs).
std::vector<std::string> ParoleDistinte(const TabellaCategorie& tabella);

} // namespace nubio::lingue
