#pragma once

#include "engine/component.h"
#include "engine/sequence.h"
#include "shell/esercizio/liste/regole_liste.h"
#include "shell/platform/json.h"
#include "shell/sessione/passo_richiesta.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace nubio {

class Object;

// What a screen gives its saved-lists panel. The tachistoscope and the writing exercise fill it in their
// shared set-up (GestoreParole); the sentence corrector fills it with its own sentences.
struct ConfigurazioneListe {
    // Name of the row container in the scene ("contentListePaziente" or "contenitoreListe").
    std::string contenitore = "contenitoreListe";
    // How the screen's items are joined in "elenco" (sentences keep their own spaces).
    liste::FormatoElenco formato = liste::FormatoElenco::Parole;
    // The screen's toast; the expired-session text also ends the session there.
    std::function<void(const std::string&)> mostraToast;
    // The screen's message popup (title, text) and its closing step, started as the screen's own sequences.
    std::function<void(const std::string&, const std::string&)> apriPopup;
    std::function<void()> waitChiudi;
    // Uses the selected list: the screen sets its mode to "Carica" and opens its settings panel.
    std::function<void()> usaLista;
    // The number of item rows the screen shows (0: nothing to save).
    std::function<int()> numeroRighe;
    // The items of the shown rows, in order (a minimal pair gives its first, then its second word).
    std::function<std::vector<std::string>()> elementi;
    // "contenuto" of a save and the content-type members that follow "elenco".
    std::function<std::string()> contenuto;
    std::function<liste::ChiaviLista()> chiaviContenuto;
    // The buttons' click (may be empty).
    std::function<void()> suonoClic;
};

// The saved-lists panel of a screen: the student's lists downloaded when the scene opens, one row each;
// selecting a row shows its items and offers "use" and "delete"; the list the screen shows can be saved
// under a name. Put it on the screen controller's object (its requests end with the scene) and call
// Configura once the scene's objects exist, then CaricaListe. The objects are found by name under the
// controller's parent (the canvas): the row container, "modelloRigaLista", "nomeListaSelezionata",
// "anteprimaListaSelezionata", "messaggioNessunaLista", "nessunaListaSalvata", "buttonEliminaLista" (its
// parent is the selected-list bar), "buttonUsaQuestaLista", "ButtonSalva", "PopUpSalvaLista" (its field
// "nomeLista" and button "Conferma"), "PopUpEliminaLista" (its text "Testo" and button "Conferma"),
// "caricamento" and "ScurisciSfondo".
class PannelloListe : public Component {
  public:
    // Finds the objects and wires the panel's buttons.
    void Configura(ConfigurazioneListe configurazione);

    // Downloads the selected student's lists and appends one row per list (the loading indicator shows
    // meanwhile). Once per visit of the scene.
    void CaricaListe();

    // ---- the panel's operations ----

    // Selects a row: its title and preview shown, the preview laid out again, the bar shown.
    void MostraAnteprimaListaScelta(const std::string& titolo, const std::string& testo, const Json& lista,
                                    Object* riga);
    // Clears the selection (nothing when none).
    void DeselezionaLista();
    // Uses the selected list (nothing without a selection).
    void UsaQuestaLista();
    // Step sequences: the save popup, the save, the delete confirmation, the delete.
    Task ApriPopUpSalvaLista();
    Task SalvaLista();
    Task ApriPopupEliminaLista();
    Task EliminaLista();
    // Whether a row already bears this name (exactly, case and spaces included).
    bool NomeListaGiàEsistente(const std::string& nome) const;

    // ---- state the runs and the screen read ----

    // The selected row, or null.
    Object* listaSelezionata = nullptr;
    // The list selected last (all its keys); kept after a deselection or a delete.
    Json listaCaricata = Json::object();
    // The selected list's preview: its items, one per line ("" without a selection).
    std::string anteprimaListaSelezionata;
    // The items of the preview, as a run in "Carica" takes them.
    std::vector<std::string> ElementiListaCaricata() const;
    // Whether a request of the panel (download, save, delete) is under way: the screen ignores Escape.
    bool InCorso() const { return inCorso_ > 0 || passo_.InCorso(); }
    // The names of the rows, in order (tests and flows read them).
    std::vector<std::string> NomiRighe() const;

    void update(double dt) override;
    void on_destroy() override;

  private:
    struct Riga {
        Object* oggetto = nullptr;
        std::string nome;
        std::string anteprima;
        Json lista;
    };
    // Keeps a request counted from its start to its end, also when the scene cancels it.
    struct Richiesta {
        explicit Richiesta(PannelloListe& p) : p(p) { ++p.inCorso_; }
        ~Richiesta() { --p.inCorso_; }
        Richiesta(const Richiesta&) = delete;
        Richiesta& operator=(const Richiesta&) = delete;
        PannelloListe& p;
    };

    Task Scarica();
    // The popup over the overlay after the popups' short wait.
    Task ApriDopoAttesa(Object* popup);
    // A guarded request: Inizia is false while the same one is under way; Finisci ends it and gives the
    // screen its touches back.
    bool Inizia(bool& inCorso);
    void Finisci(bool& inCorso);
    Object* AggiungiRiga(const std::string& id, const std::string& nome, const std::string& anteprima,
                         Json lista);
    void MostraSelezione(bool selezionata);
    void ScriviAnteprima(const std::string& titolo, const std::string& testo);
    void Velo(bool acceso);
    void Toast(std::string_view testo);
    void Clic();
    // What the save button's return is measured against: the content and items saved last.
    std::string Impronta() const;

    ConfigurazioneListe cfg_;
    // The download's, the save's and the delete's back-end step (probe, indicator, toasts).
    PassoRichiesta passo_;
    std::vector<Riga> righe_;
    int inCorso_ = 0;
    bool salvataggioInCorso_ = false;
    bool eliminazioneInCorso_ = false;
    bool bloccoInput_ = false;
    // Set by a successful save while the save button is hidden; cleared when the list changes.
    std::optional<std::string> improntaSalvata_;

    Object* contenitore_ = nullptr;
    Object* modelloRiga_ = nullptr;
    Object* titoloListaSelezionata_ = nullptr;
    Object* testoAnteprima_ = nullptr;
    Object* messaggioNessunaLista_ = nullptr;
    Object* nessunaListaSalvata_ = nullptr;
    Object* buttonEliminaLista_ = nullptr;
    Object* buttonUsaQuestaLista_ = nullptr;
    Object* ButtonSalva_ = nullptr;
    Object* PopUpSalvaLista_ = nullptr;
    Object* campoNome_ = nullptr;
    Object* PopUpEliminaLista_ = nullptr;
    Object* caricamento_ = nullptr;
    Object* ScurisciSfondo_ = nullptr;
};

} // namespace nubio
