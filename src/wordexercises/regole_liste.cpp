/*
 * Picks, by content type, the filter values that go into a saved list, as key and text pairs in a
 * fixed order.
 */
#include "wordexercises/regole_liste.h"

namespace nubio {

liste::ChiaviLista ChiaviContenutoParole(TipoContenuto tipo, const ValoriFiltriLista& v,
                                         bool frequenzaEAccentoTonico) {
    switch (tipo) {
    case TipoContenuto::Parole:
        // Without the flag the frequency and stress keys are left out altogether, not written
        // empty.
        if (frequenzaEAccentoTonico)
            return {{"frequenza", v.frequenza},
                    {"classe_grammaticale", v.classeGrammaticale},
                    {"sillaba_accentata", v.sillabaAccentata},
                    {"min_sillabe", v.minSillabe},
                    {"max_sillabe", v.maxSillabe}};
        return {{"classe_grammaticale", v.classeGrammaticale},
                {"min_sillabe", v.minSillabe},
                {"max_sillabe", v.maxSillabe}};
    case TipoContenuto::CoppieMinime:
        // The two phonemes are joined into one text, "p" and "b" giving "p/b"; the other kind
        // stores its letter choice under the same key.
        if (v.perFonemi)
            return {{"tipo_struttura", "Fonemi"},
                    {"stringa_struttura", v.primoFonema + "/" + v.secondoFonema}};
        return {{"tipo_struttura", "Doppie"}, {"stringa_struttura", v.letteraDoppie}};
    case TipoContenuto::Sillabe:
        return {};
    case TipoContenuto::NonParole:
        return {{"min_sillabe", v.minSillabe}, {"max_sillabe", v.maxSillabe}};
    }
    return {};
}

} // namespace nubio
