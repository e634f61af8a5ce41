#include "languages/gestore_parametri_lingua.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/dropdown.h"
#include "languages/regole_lingue.h"
#include "shell/widgets/scurisci.h"
#include "shell/widgets/ui.h"

namespace nubio {

int GestoreParametriLingua::Livello() const {
    return variante_->conLivello ? ui::IndiceScelta(dropDownOrdinamento) : 0;
}

int GestoreParametriLingua::NumeroGruppi() const {
    return variante_->conLivello ? kGruppiConLivello : static_cast<int>(lingue::ClassiDelLivello(1).size());
}

std::string GestoreParametriLingua::EtichettaCategoria() const {
    return ui::LeggiTesto(buttonCategoria ? buttonCategoria->find_child("Text") : nullptr);
}

void GestoreParametriLingua::CollegaSchermata() {
    dropDownOrdinamento = variante_->conLivello ? Trova("dropDownOrdinamento") : nullptr;
    dropDownClasse = Trova("dropDownClasse");
    buttonCategoria = Trova("buttonCategoria");
    popupCategoria = Trova("popupCategoria");
    // The button's name holds the chosen category's index from now on.
    if (buttonCategoria)
        buttonCategoria->set_name(std::string(kCategoriaIniziale));
    ui::SuTocco(buttonCategoria, "buttonCategoria", [this] { start_sequence(ApriPopUpCategoria()); });
    ui::SuTocco(ui::Figlio(ui::Figlio(popupCategoria, 0), 1), "popupCategoria/0/1",
                [this] { start_sequence(WaitChiudi()); });
    for (int g = 0; g < NumeroGruppi(); ++g) {
        Object* gruppo = ui::Figlio(popupCategoria, g + 1);
        for (size_t i = 0; gruppo && i < gruppo->child_count(); ++i) {
            Object* tasto = gruppo->child(i);
            ui::SuTocco(tasto, tasto->name(), [this, tasto] { CategoriaSelezionata(tasto); });
        }
    }
    if (Dropdown* d = ui::Scelta(dropDownClasse))
        d->on_value_changed.add([this](int) { CambiaCategorie(); });
    if (Dropdown* d = ui::Scelta(dropDownOrdinamento))
        d->on_value_changed.add([this](int) { CambiaClassi(); });
    CollegaInformazione(infoSuggerimentiButton, "infoSuggerimentiButton", std::string(kTitoloInformazioni),
                        std::string(kTestoSuggerimenti));
    CollegaInformazione(istruzioniButton, "istruzioniButton", std::string(kTitoloIstruzioni),
                        std::string(kTestoIstruzioni));
}

void GestoreParametriLingua::CambiaFiltriEdAnteprimaGioco() {
    ImpostaVideo(variante_->video);
}

void GestoreParametriLingua::CambiaClassi() {
    Dropdown* d = ui::Scelta(dropDownClasse);
    if (!d)
        return;
    d->clear_options();
    d->add_options(lingue::ClassiDelLivello(Livello()));
    d->set_value_without_notify(0);
    d->refresh_shown_value();
    CambiaCategorie();
}

void GestoreParametriLingua::CambiaCategorie() {
    if (buttonCategoria) {
        buttonCategoria->set_name(std::string(kCategoriaIniziale));
        ui::ScriviTesto(buttonCategoria->find_child("Text"), std::string(kEtichettaIniziale));
    }
    // Every group hides (children 1 to the last), then the class's own shows.
    for (int g = 0; g < NumeroGruppi(); ++g)
        ui::Mostra(ui::Figlio(popupCategoria, g + 1), false);
    const std::string nome = lingue::GruppoCategorie(ui::IndiceScelta(dropDownClasse), Livello());
    if (popupCategoria)
        ui::Mostra(popupCategoria->find_child(nome), true);
}

void GestoreParametriLingua::CategoriaSelezionata(Object* pulsante) {
    ui::Suona(bottoni);
    if (buttonCategoria && pulsante) {
        buttonCategoria->set_name(pulsante->name());
        ui::ScriviTesto(buttonCategoria->find_child("Text"), ui::LeggiTesto(pulsante->find_child("Text")));
    }
    start_sequence(WaitChiudi());
}

Task GestoreParametriLingua::ApriPopUpCategoria() {
    co_await wait_seconds(kAttesaApertura);
    if (ScurisciSfondo)
        ScurisciSfondo->Attiva(true);
    ui::Mostra(popupCategoria, true);
}

std::vector<ChiaveParametro> GestoreParametriLingua::ChiaviConsegna() {
    const std::string categoria = buttonCategoria ? buttonCategoria->name() : std::string(kCategoriaIniziale);
    std::vector<ChiaveParametro> k{{"prompt", std::to_string(ui::IndiceScelta(dropDownSuggerimento))},
                                   {"quantità", ui::TestoCampo(valoreNumeroDiEsercizi)}};
    if (variante_->conLivello)
        k.push_back({"ordinamento", std::to_string(Livello())});
    k.push_back({"categoria", categoria});
    k.push_back({"nomeCategoria", EtichettaCategoria()});
    k.push_back({"classe", std::to_string(ui::IndiceScelta(dropDownClasse))});
    return k;
}

void GestoreParametriLingua::Ripristina(const ParametriLetti& p) {
    // A hand-over without one of this screen's keys was left by another exercise: it is destroyed and the
    // screen opens as from the menu.
    std::vector<std::string> chiavi{"prompt", "quantità", "categoria", "nomeCategoria", "classe"};
    if (variante_->conLivello)
        chiavi.push_back("ordinamento");
    for (const std::string& c : chiavi)
        if (!p.Testo(c)) {
            ChiaveNonUsata("not this screen's hand-over (no '" + c + "'): opened as from the menu");
            Risultati().reset();
            return;
        }
    RipristinaScelta(dropDownSuggerimento, p, "prompt");
    if (variante_->conLivello)
        RipristinaScelta(dropDownOrdinamento, p, "ordinamento");
    RipristinaScelta(dropDownClasse, p, "classe");
    if (buttonCategoria) {
        buttonCategoria->set_name(p.Testo("categoria").value());
        ui::ScriviTesto(buttonCategoria->find_child("Text"), p.Testo("nomeCategoria").value());
    }
    RipristinaConteggio(p);
}

} // namespace nubio
