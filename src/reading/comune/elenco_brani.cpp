/*
 * Runs the passage list and its preview by switching and filling objects that the layout has
 * already built. Trova comes first, because the other methods work on the pointers it stores;
 * Aggiungi then copies the template for one passage at a time and hands each tap to the caller's
 * function. The selection is a plain pointer to an entry, so it has to be dropped whenever the
 * entries are destroyed, as Svuota does.
 */
#include "reading/comune/elenco_brani.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "shell/widgets/ui.h"

namespace nubio {

// `bottoni` is not looked up here, so it has to be set separately for the click in Seleziona.
void ElencoBrani::Trova(Object& radice, std::string_view contenuto) {
    auto trova = [&radice](std::string_view nome) { return radice.find_descendant(nome); };
    contentListaBrani = trova(contenuto);
    modello = trova(kModello);
    titoloBranoSelezionato = trova("titoloBranoSelezionato");
    anteprimaBranoSelezionato = trova("anteprimaBranoSelezionato");
    buttonEliminaBrano = trova("buttonEliminaBrano");
    messaggioNessunBrano = trova("messaggioNessunBrano");
}

Object* ElencoBrani::Aggiungi(std::string nome, const std::string& titolo,
                              std::function<void(Object*)> tocco) {
    if (!contentListaBrani || !modello)
        return nullptr;
    Object* voce = modello->engine().instantiate(*modello, contentListaBrani);
    voce->set_name(std::move(nome));
    // The template is kept inactive, so its copy has to be switched on.
    voce->set_active(true);
    voce->transform().scale = {1, 1, 1};
    ui::ScriviTestoSemplice(TitoloVoce(voce), titolo);
    ui::Mostra(Marcatore(voce), false);
    ui::SuTocco(voce, "elementoBrano", [voce, tocco = std::move(tocco)] { tocco(voce); });
    return voce;
}

void ElencoBrani::Svuota() {
    if (contentListaBrani) {
        // The entries go only at the end of the frame, so the children keep their places during
        // the loop and the index can simply advance.
        for (std::size_t i = 0; i < contentListaBrani->child_count(); ++i)
            contentListaBrani->engine().destroy(contentListaBrani->child(i));
    }
    // The preview and the panel stay as they are. Deseleziona resets them and can follow this
    // call, since it skips a null entry.
    elementoBranoSelezionato = nullptr;
}

void ElencoBrani::Seleziona(Object* voce, const std::string& titolo, const std::string& testo) {
    ui::Suona(bottoni);
    // The previous entry is restored before the new one is marked, so selecting the same entry
    // twice still leaves it disabled and marked.
    if (elementoBranoSelezionato) {
        ui::Interagibile(elementoBranoSelezionato, true);
        ui::Mostra(Marcatore(elementoBranoSelezionato), false);
    }
    ui::Interagibile(voce, false);
    ui::Mostra(Marcatore(voce), true);
    ui::ScriviTestoSemplice(titoloBranoSelezionato, titolo);
    ui::ScriviTestoSemplice(anteprimaBranoSelezionato, testo);
    elementoBranoSelezionato = voce;
    if (Object* pannello = PannelloSelezione(); pannello && !ui::Mostrato(pannello)) {
        ui::Mostra(pannello, true);
        ui::Mostra(messaggioNessunBrano, false);
    }
    // The scroll view must be exactly three parents above the text; at another depth ScorriInCima
    // finds none and returns without scrolling.
    ScorriInCima(anteprimaBranoSelezionato, 3);
}

void ElencoBrani::Deseleziona() {
    if (elementoBranoSelezionato) {
        ui::Interagibile(elementoBranoSelezionato, true);
        ui::Mostra(Marcatore(elementoBranoSelezionato), false);
    }
    ui::ScriviTesto(titoloBranoSelezionato, "");
    ui::ScriviTesto(anteprimaBranoSelezionato, "");
    elementoBranoSelezionato = nullptr;
    ui::Mostra(PannelloSelezione(), false);
    ui::Mostra(messaggioNessunBrano, true);
}

Object* ElencoBrani::PannelloSelezione() const {
    return buttonEliminaBrano ? buttonEliminaBrano->parent() : nullptr;
}

int ElencoBrani::NumeroVoci() const {
    if (!contentListaBrani)
        return 0;
    int n = 0;
    for (std::size_t i = 0; i < contentListaBrani->child_count(); ++i)
        if (!contentListaBrani->child(i)->destroy_pending())
            ++n;
    return n;
}

Object* ElencoBrani::Marcatore(Object* voce) {
    // Relies on the order in which ModelloVoce creates the children: icon, texts, marker.
    return ui::Figlio(voce, 2);
}

Object* ElencoBrani::TitoloVoce(Object* voce) {
    return ui::Figlio(ui::Figlio(voce, 1), 0);
}

void ScorriInCima(Object* testo, int livelli) {
    Object* vista = ui::Antenato(testo, livelli);
    ScrollView* scroll = vista ? vista->get<ScrollView>() : nullptr;
    if (!scroll)
        return;
    // Twice: the first pass gives the texts their widths, the second their heights at those widths.
    vista->engine().rebuild_layout(vista);
    vista->engine().rebuild_layout(vista);
    scroll->set_vertical_normalized_position(1);
}

} // namespace nubio
