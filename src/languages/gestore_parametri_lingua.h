#pragma once

#include "languages/varianti_lingue.h"
#include "shell/esercizio/gestore_schermata_parametri.h"
#include "shell/esercizio/schermata_parametri.h"

#include <optional>
#include <string>
#include <vector>

namespace nubio {

class Engine;
class Object;

// The parameter screen of a picture-word game, one description for the three languages: hints, the trial
// count, the school level (English only), the class and the word category chosen in a popup of category
// groups (one group per class and level). The kit's data-described screen runs it; this class adds the
// category refresh, the popup's buttons and the drop of another exercise's hand-over.
class GestoreParametriLingua : public GestoreSchermataParametri {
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
    static constexpr int kGruppiSenzaLivello = 3;

    explicit GestoreParametriLingua(const lingue::VarianteLingua& variante);

    // Scene parts, under the exercise's own names.
    Object* dropDownOrdinamento = nullptr;
    Object* dropDownClasse = nullptr;
    Object* buttonCategoria = nullptr;
    Object* popupCategoria = nullptr;

    // The category refresh (the class changed, also after a level change refilled the classes): the category
    // button back to "0" / "Colori", every group hidden, the class's own shown.
    void CambiaCategorie();
    // A category button of a group was pressed.
    void CategoriaSelezionata(Object* pulsante);
    // The category button's label.
    std::string EtichettaCategoria() const;
    const lingue::VarianteLingua& Variante() const { return *variante_; }

    // The screen of a language, as data.
    static DescrizioneSchermata DescrizioneDi(const lingue::VarianteLingua& variante);
    // Builds the screen's layout for a language (not the controller).
    static void CostruisciLayout(Engine& engine, Object& root, const lingue::VarianteLingua& variante);

  protected:
    const DescrizioneSchermata& Descrizione() const override { return descrizione_; }
    void DopoCollegamento() override;
    void DopoCambio(std::string_view nome) override;
    void DopoRipristino(const ParametriLetti& parametri) override;

  private:
    int Livello() const;
    int NumeroGruppi() const;
    const lingue::VarianteLingua* variante_;
    DescrizioneSchermata descrizione_;
};

} // namespace nubio
