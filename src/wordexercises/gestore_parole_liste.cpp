// The word screens' saved-lists panel: what a save reads from the list builder and how a list is used.

#include "engine/object.h"
#include "shell/esercizio/liste/pannello_liste.h"
#include "shell/widgets/ui.h"
#include "wordexercises/gestore_parole.h"
#include "wordexercises/parole_ui.h"
#include "wordexercises/regole_liste.h"

namespace nubio {

// Collects the filter values for saving, with the range turned into text. CollegaListe calls it
// through a callback at the time the panel asks, so it reflects the controls at that moment.
ValoriFiltriLista GestoreParole::ValoriFiltri() const {
    ValoriFiltriLista f;
    f.frequenza = ui::TestoScelta(campoFrequenza);
    f.classeGrammaticale = ui::TestoScelta(campoClasseGrammaticale);
    f.sillabaAccentata = ui::TestoScelta(campoSillabaAccentata);
    f.minSillabe = std::to_string(Da());
    f.maxSillabe = std::to_string(A());
    // Only index 1 selects phonemes; every other index gives false.
    f.perFonemi = ui::IndiceScelta(campoDoppieFonemi) == 1;
    f.primoFonema = ui::TestoCampo(primoFonema);
    f.secondoFonema = ui::TestoCampo(secondoFonema);
    f.letteraDoppie = parole_ui::TestoBottone(letteraDoppie);
    f.accento = ui::TestoScelta(campoAccento);
    f.iniziale = ui::TestoCampo(campoInizialeDelleParole);
    return f;
}

// Connects the saved-lists panel to this screen. The callbacks capture this and read rows, type
// and filters when called, not now, so this object must outlive their use.
void GestoreParole::CollegaListe() {
    ConfigurazioneListe c;
    c.contenitore = std::string(varianti.contenitoreListe);
    c.formato = liste::FormatoElenco::Parole;
    c.mostraToast = [this](const std::string& testo) { MostraToast(testo); };
    c.apriPopup = [this](const std::string& titolo, const std::string& frase) {
        start_sequence(ApriPopup(titolo, frase, 0), "ApriPopup");
    };
    c.waitChiudi = [this] { start_sequence(WaitChiudi(), "WaitChiudi"); };
    c.usaLista = [this] {
        // Set before the sequence starts, because its first step runs at once and could already
        // read the mode.
        modalità = "Carica";
        start_sequence(ApriScenaImpostazioni(), "ApriScenaImpostazioni");
    };
    c.numeroRighe = [this] { return NumeroRighe(); };
    c.elementi = [this] { return ElementiMostrati(); };
    c.contenuto = [this] { return std::string(TestoContenuto(Contenuto())); };
    c.chiaviContenuto = [this] {
        return ChiaviContenutoParole(Contenuto(), ValoriFiltri(), varianti.salvaFrequenzaEAccentoTonico);
    };
    c.suonoClic = [this] { PlayAudioButton(); };
    liste = object()->add<PannelloListe>();
    // The configuration is moved into the panel before the lists are loaded, so the container and
    // callbacks are in place by then; c must not be used afterwards.
    liste->Configura(std::move(c));
    liste->CaricaListe();
}

} // namespace nubio
