#pragma once

#include "languages/tabelle_lingue.h"

#include <string>
#include <vector>

namespace nubio::lingue {

/// What one language's picture-word game and its screen are made of: the rest is the same for all three.
struct VarianteLingua {
    /// The language's folder name under the school subjects ("Inglese").
    std::string lingua;
    /// The game scene and its parameter screen's scene.
    std::string scenaGioco;
    std::string scenaParametri;
    /// Picture root (a folder of category folders) and clip folder, as resource paths ending in '/'.
    std::string radiceImmagini;
    std::string cartellaClip;
    /// The parameter screen's preview video in the media folder.
    std::string video;
    /// Whether the screen offers the school level (and the hand-over carries "ordinamento").
    bool conLivello = false;
    /// The language's category table.
    const TabellaCategorie* tabella = nullptr;
};

/// The English, French and Spanish variants.
const VarianteLingua& VarianteInglese();
const VarianteLingua& VarianteFrancese();
const VarianteLingua& VarianteSpagnolo();

/// The three variants, English first.
const std::vector<const VarianteLingua*>& Varianti();

} // namespace nubio::lingue
