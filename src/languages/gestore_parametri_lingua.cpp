/*
 * Describes a language's parameter screen as data, then keeps its category button and popup in
 * step with the chosen class. The base screen reads the description through Descrizione(), and the
 * control pointers stay null until DopoCollegamento finds them and wires the popup. A class change
 * resets the category and swaps the visible group; a tap in that group writes the button's name
 * and label, which the hand-over reads as two separate keys.
 */
#include "languages/gestore_parametri_lingua.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/dropdown.h"
#include "languages/regole_lingue.h"
#include "shell/widgets/ui.h"

namespace nubio {

using Lettura = ChiaveSchermata::Lettura;

GestoreParametriLingua::GestoreParametriLingua(const lingue::VarianteLingua& variante)
    : variante_(&variante), descrizione_(DescrizioneDi(variante)) {}

DescrizioneSchermata GestoreParametriLingua::DescrizioneDi(const lingue::VarianteLingua& v) {
    DescrizioneSchermata d;
    d.titolo = v.lingua;
    d.sottotitolo = v.scenaGioco;
    d.scenaGioco = v.scenaGioco;
    d.scenaMenu = "DisciplineScolastiche";
    d.video = v.video;
    d.righe.push_back(righe_schermata::Suggerimenti(std::string(kTestoSuggerimenti)));
    d.righe.push_back(righe_schermata::NumeroDiEsercizi("10"));
    if (v.conLivello)
        d.righe.push_back(
            righe_schermata::Scelta("Ordinamento", "dropDownOrdinamento", {"Primaria", "Secondaria"}));
    RigaSchermata classe =
        righe_schermata::Scelta("Classe", "dropDownClasse", lingue::ClassiDelLivello(v.conLivello ? 0 : 1));
    if (v.conLivello) {
        // A level change gives the level's classes and goes back to class I.
        classe.dopo = {"dropDownOrdinamento"};
        classe.riempi = [](GestoreSchermataParametri& g) {
            return lingue::ClassiDelLivello(ui::IndiceScelta(g.Controllo("dropDownOrdinamento")));
        };
    }
    d.righe.push_back(classe);
    RigaSchermata categoria;
    categoria.tipo = RigaSchermata::Tipo::Campo;
    categoria.etichetta = "Categoria";
    categoria.nome = "buttonCategoria";
    categoria.valore = std::string(kEtichettaIniziale);
    categoria.popup = "popupCategoria";
    d.righe.push_back(categoria);
    d.consegna = {{"prompt", "dropDownSuggerimento", Lettura::Indice},
                  {"quantità", "valoreNumeroDiEsercizi", Lettura::Testo}};
    if (v.conLivello)
        d.consegna.push_back({"ordinamento", "dropDownOrdinamento", Lettura::Indice});
    d.consegna.push_back({"categoria", "buttonCategoria", Lettura::Nome});
    d.consegna.push_back({"nomeCategoria", "buttonCategoria", Lettura::Etichetta});
    d.consegna.push_back({"classe", "dropDownClasse", Lettura::Indice});
    d.ripristino = {"prompt"};
    // Level goes before class and class before category, because a level change refills the
    // classes and a class change puts the category button back to its initial value.
    if (v.conLivello)
        d.ripristino.push_back("ordinamento");
    for (const char* k : {"classe", "categoria", "nomeCategoria", "quantità"})
        d.ripristino.push_back(k);
    return d;
}

// Zero without levels, so the group name is then the bare class index and the level dropdown is
// not read.
int GestoreParametriLingua::Livello() const {
    return variante_->conLivello ? ui::IndiceScelta(dropDownOrdinamento) : 0;
}

int GestoreParametriLingua::NumeroGruppi() const {
    return variante_->conLivello ? kGruppiConLivello : kGruppiSenzaLivello;
}

std::string GestoreParametriLingua::EtichettaCategoria() const {
    return ui::LeggiTesto(buttonCategoria ? buttonCategoria->find_child("Text") : nullptr);
}

void GestoreParametriLingua::DopoCollegamento() {
    dropDownOrdinamento = Controllo("dropDownOrdinamento");
    dropDownClasse = Controllo("dropDownClasse");
    buttonCategoria = Controllo("buttonCategoria");
    popupCategoria = Trova("popupCategoria");
    // The button's name holds the chosen category's index from now on.
    ImpostaCampo("buttonCategoria", std::string(kCategoriaIniziale), std::string(kEtichettaIniziale));
    // Child 0 of the popup is the frame, and the frame's child 1 is the close button, after the
    // title.
    ui::SuTocco(ui::Figlio(ui::Figlio(popupCategoria, 0), 1), "popupCategoria/0/1",
                [this] { start_sequence(WaitChiudi()); });
    for (int g = 0; g < NumeroGruppi(); ++g) {
        // The frame takes child 0, so group g is child g + 1; the loop's test skips a missing
        // group.
        Object* gruppo = ui::Figlio(popupCategoria, g + 1);
        for (size_t i = 0; gruppo && i < gruppo->child_count(); ++i) {
            Object* tasto = gruppo->child(i);
            ui::SuTocco(tasto, tasto->name(), [this, tasto] { CategoriaSelezionata(tasto); });
        }
    }
    CollegaInformazione(istruzioniButton, "istruzioniButton", std::string(kTitoloIstruzioni),
                        std::string(kTestoIstruzioni));
}

void GestoreParametriLingua::DopoCambio(std::string_view nome) {
    if (nome == "dropDownClasse")
        CambiaCategorie();
}

void GestoreParametriLingua::CambiaCategorie() {
    ImpostaCampo("buttonCategoria", std::string(kCategoriaIniziale), std::string(kEtichettaIniziale));
    // Every group hides (children 1 to the last), then the class's own shows.
    for (int g = 0; g < NumeroGruppi(); ++g)
        ui::Mostra(ui::Figlio(popupCategoria, g + 1), false);
    // The group is found by name, not by position: class III (index 2) at level 1 gives "7", which
    // is child 8 of the popup.
    const std::string nome = lingue::GruppoCategorie(ui::IndiceScelta(dropDownClasse), Livello());
    if (popupCategoria)
        ui::Mostra(popupCategoria->find_child(nome), true);
}

void GestoreParametriLingua::CategoriaSelezionata(Object* pulsante) {
    ui::Suona(bottoni);
    if (pulsante)
        ImpostaCampo("buttonCategoria", pulsante->name(), ui::LeggiTesto(pulsante->find_child("Text")));
    start_sequence(WaitChiudi());
}

void GestoreParametriLingua::DopoRipristino(const ParametriLetti& p) {
    // A hand-over without one of this screen's keys was left by another exercise: what it set is undone and
    // the screen opens as from the menu, without its results.
    for (const ChiaveSchermata& k : Descrizione().consegna)
        if (!p.Contiene(k.chiave)) {
            // One missing key is enough, and the return ends the loop after a single reset. With
            // levels a hand-over lacking "ordinamento" lands here; without levels that key is not
            // in the list, so it is not asked for.
            ChiaveNonUsata("not this screen's hand-over (no '" + k.chiave + "'): opened as from the menu");
            ImpostaSenzaAvvisi("dropDownSuggerimento", "0");
            ImpostaSenzaAvvisi("valoreNumeroDiEsercizi", "10");
            ui::Interagibile(numeroDiEserciziPiù, true);
            ui::Interagibile(numeroDiEserciziMeno, true);
            if (variante_->conLivello) {
                ImpostaSenzaAvvisi("dropDownOrdinamento", "0");
                // The dropdown may still hold the three classes of level 1, so the five of level 0
                // go in before index 0 is chosen.
                if (Dropdown* d = ui::Scelta(dropDownClasse))
                    d->set_options(lingue::ClassiDelLivello(0));
            }
            ImpostaSenzaAvvisi("dropDownClasse", "0");
            // Comes after the dropdown resets because it reads class and level from them: with
            // both at 0 it shows group "0".
            CambiaCategorie();
            Risultati().reset();
            return;
        }
}

} // namespace nubio
