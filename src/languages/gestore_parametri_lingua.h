#pragma once

#include "engine/sequence.h"
#include "languages/varianti_lingue.h"
#include "shell/esercizio/gestore_parametri.h"

#include <optional>
#include <string>
#include <vector>

namespace nubio {

class Engine;
class Object;

// The parameter screen of a picture-word game, one design for the three languages: hints, the trial count,
// the school level (English only), the class and the word category chosen in a popup of category groups
// (one group per class and level); the start button hands these over and opens the language's game, and the
// return restores them and shows "Risultati" once. Built on the kit's parameter-screen base.
class GestoreParametriLingua : public GestoreParametri {
  public:
    static constexpr std::string_view kTestoSuggerimenti =
        "Richiedendo il suggerimento, durante ogni prova si riducono gli elementi distrattori.";
    static constexpr std::string_view kTestoIstruzioni = "In questo compito verrà richiesto di colpire il "
                                                         "bersaglio corretto rispettando la richiesta della "
                                                         "stringa in basso.";
    // The category button's state after every refresh.
    static constexpr std::string_view kCategoriaIniziale = "0";
    static constexpr std::string_view kEtichettaIniziale = "Colori";
    // The popup's groups: one per class and level ("0".."7"), or one per class ("0".."2").
    static constexpr int kGruppiConLivello = 8;

    explicit GestoreParametriLingua(const lingue::VarianteLingua& variante) : variante_(&variante) {}

    // Scene parts, under the Part's names.
    Object* dropDownOrdinamento = nullptr;
    Object* dropDownClasse = nullptr;
    Object* buttonCategoria = nullptr;
    Object* popupCategoria = nullptr;

    // The refreshes: the level changed (class options rebuilt, then the category refresh), the class
    // changed (category button reset, only the class's group shown).
    void CambiaClassi();
    void CambiaCategorie();
    // A category button of a group was pressed.
    void CategoriaSelezionata(Object* pulsante);
    // The category popup: after 0.05 s the overlay on and the popup shown.
    Task ApriPopUpCategoria();
    // The category button's label.
    std::string EtichettaCategoria() const;
    const lingue::VarianteLingua& Variante() const { return *variante_; }

    // Builds the screen's layout for a language (not the controller).
    static void CostruisciLayout(Engine& engine, Object& root, const lingue::VarianteLingua& variante);

  protected:
    std::vector<ChiaveParametro> ChiaviConsegna() override;
    std::string ScenaGioco() override { return variante_->scenaGioco; }
    std::string ScenaMenu() const override { return "DisciplineScolastiche"; }
    void Ripristina(const ParametriLetti& parametri) override;
    void CambiaFiltriEdAnteprimaGioco() override;
    void CollegaSchermata() override;
    std::vector<Object*> AltriPopup() override { return {popupCategoria}; }

  private:
    int Livello() const;
    int NumeroGruppi() const;
    const lingue::VarianteLingua* variante_;
};

} // namespace nubio
