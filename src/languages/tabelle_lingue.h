#pragma once

#include <string>
#include <vector>

namespace nubio::lingue {

/// One word list of a category: its name in the game's table, its picture folder and its words in order.
/// Every word is also the file name of its picture (in the folder) and of its clip.
struct ListaParole {
    std::string nome;
    std::string cartella;
    std::vector<std::string> parole;
};

/// One row of a language's category table; its index is the hand-over's "categoria".
struct Categoria {
    /// The Italian key the category is known by ("Colori").
    std::string chiave;
    /// How many of the list's first words a trial may use, by class index; a class past the end (and every
    /// class when empty) draws the whole list.
    std::vector<int> poolPerClasse;
    /// One list, or one per school level (primary first) where the level chooses the list.
    std::vector<ListaParole> liste;
};

/// A language's class numerals and its categories in index order.
struct TabellaCategorie {
    std::vector<std::string> classi;
    std::vector<Categoria> categorie;
};

/// The English, French and Spanish tables (fixed at build time, made once).
const TabellaCategorie& TabellaInglese();
const TabellaCategorie& TabellaFrancese();
const TabellaCategorie& TabellaSpagnolo();

} // namespace nubio::lingue
