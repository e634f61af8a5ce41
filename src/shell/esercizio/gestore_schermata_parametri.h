#pragma once

#include "shell/esercizio/catena_valori.h"
#include "shell/esercizio/gestore_parametri.h"
#include "shell/esercizio/scelta_multipla.h"
#include "shell/esercizio/schermata_parametri.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {

// A parameter screen run from its description (DescrizioneSchermata): it finds each row's control by its
// name, wires the counters, decimal counters, ranges and button fields, refills the dropdowns whose rows
// depend on another, attaches the information texts and the preview, writes the hand-over keys in their
// order and restores them in theirs. A screen's own rules go in the hooks below.
class GestoreSchermataParametri : public GestoreParametri {
  public:
    // The control of the row named `nome` (null when the layout lacks it).
    Object* Controllo(std::string_view nome) const;
    // Sets a row's value without running its handlers (no refresh, no click, no hook): a dropdown's index,
    // a field's or fixed text's text, a button field's label; a range's value by its value text's name.
    void ImpostaSenzaAvvisi(std::string_view nome, const std::string& valore);
    // A button field's value: its object name becomes `nomeValore` and its label `etichetta`.
    void ImpostaCampo(std::string_view nome, const std::string& nomeValore, const std::string& etichetta);
    // The value a key of the hand-over carries now, as written on start.
    std::string ValoreChiave(const ChiaveSchermata& chiave) const;
    // A button field's whole label (the field may show it short).
    std::string EtichettaCampo(std::string_view nome) const;
    // A range row's chain (null for another row).
    const CatenaValori* Catena(std::string_view nome) const;
    // The multi-select popup of the button field named `nome` (null for another row).
    SceltaMultipla* Scelta(std::string_view nome);

  protected:
    // The screen's description (read once, when the scene starts).
    virtual const DescrizioneSchermata& Descrizione() const = 0;

    // ---- hooks for a screen's own rules ----
    // After the rows are wired (find and wire the screen's own controls here).
    virtual void DopoCollegamento() {}
    // After the row named `nome` changed by hand or by a restore (a dropdown's choice, a counter's step, a
    // range's step), once its dependent rows were refilled.
    virtual void DopoCambio(std::string_view nome) {}
    // A use of a counter row (after the click; `sorgente` tells "Più", "Meno" or the field's edit): a screen
    // whose counters hold each other in check (a minimum and a maximum) applies its own step here and returns
    // true; false leaves the kit's step within the row's bounds.
    virtual bool PassoProprio(const RigaSchermata& riga, contatore::Sorgente sorgente) { return false; }
    // A tap on a button field: by default opens its popup over the overlay after 0.05 s.
    virtual void CampoToccato(const RigaSchermata& riga);
    // After the restore (the keys restored in order).
    virtual void DopoRipristino(const ParametriLetti& parametri) {}
    // The hand-over; by default the description's keys in order (return none to start nothing).
    virtual std::vector<ChiaveParametro> Consegna();

    // What the base asks of a parameter screen, answered from the description.
    std::vector<ChiaveParametro> ChiaviConsegna() final { return Consegna(); }
    std::string ScenaGioco() override { return Descrizione().scenaGioco; }
    std::string ScenaMenu() const override;
    void Ripristina(const ParametriLetti& parametri) final;
    void CambiaFiltriEdAnteprimaGioco() override;
    void CollegaSchermata() final;
    std::vector<Object*> AltriPopup() override;
    void PrimaDiChiudere(Object* popup) override;

  private:
    const RigaSchermata* Riga(std::string_view nome) const;
    void Cambiato(const std::string& nome);
    void PassoRiga(const RigaSchermata& r, bool daCampo);
    void PassoIntervallo(const RigaSchermata& r);
    void MostraIntervallo(const RigaSchermata& r);
    void RipristinaChiave(const ChiaveSchermata& k, const ParametriLetti& p);
    // Writes a button field's label as the row shows it, keeping the whole label when it shows it otherwise.
    void ScriviEtichetta(const RigaSchermata* r, Object* campo, const std::string& etichetta);
    std::map<std::string, std::string, std::less<>> etichettePiene_;
    std::map<std::string, Object*, std::less<>> controlli_;
    void CollegaSceltaMultipla(const RigaSchermata& r);
    std::map<std::string, CatenaValori, std::less<>> catene_;
    std::map<std::string, SceltaMultipla, std::less<>> scelte_;
};

} // namespace nubio
