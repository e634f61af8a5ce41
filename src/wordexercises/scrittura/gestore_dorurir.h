#pragma once

#include "shell/esercizio/invio_risultati.h"
#include "wordexercises/gestore_parole.h"

#include <string>
#include <vector>

namespace nubio {

class Animation;

// Controller of the writing exercise's scene "Dorurir": the shared set-up without a style panel, its words
// always ones the child can write on the train; its settings (task, lettering, order, word size) and the run:
// each item laid on a train of ten letter slots, copied from the top bar or written from dictation on the
// on-screen keyboard, timed to the first key (onset) and to the done key (reaction time), checked, and at the
// end posted under "dorurir" with a results popup. The hidden exit is live while the writing panel shows.
class GestoreDorurir : public GestoreParole {
  public:
    GestoreDorurir();

    void start() override;
    void on_destroy() override;

    // ---- the run's state ----

    // The items in presentation order (a minimal pair is two consecutive items).
    std::vector<std::string> listaDaMostrare;
    // The item being written.
    int indiceParolaMostrata = 0;
    // Per item written, the word produced, whether it was right, its onset and reaction time (whole ms).
    std::vector<std::string> listaParolaProdotta;
    std::vector<bool> accuratezzaBody;
    std::vector<int> listaOnset;
    std::vector<int> listaTreazione;
    int corretti = 0;
    int errati = 0;
    // The focused slot of the train (0 to 9).
    int focusLettera = 0;
    // The two clocks of the item (seconds since it became ready) and whether they run.
    double onset = 0;
    double treazione = 0;
    bool onsetattivo = false;
    bool treazioneattivo = false;
    // The list mode the run started with ("Crea" or "Carica"): the return to the set-up panels changes
    // `modalità`, the record still speaks of the run's list.
    std::string modalitàEsecuzione;
    // Items of a saved list too long for the train, left out of the run.
    int esclusi = 0;

    // ---- objects of the scene ----
    Object* Treno = nullptr;
    Object* Tastiera = nullptr;
    Object* Topbar = nullptr;
    Object* DropdownCompito = nullptr;
    Object* campoGrafia = nullptr;
    Object* campoDimensione = nullptr;
    Object* DropdownShuffle = nullptr;
    Object* video = nullptr;
    InvioRisultati* invio = nullptr;

    // ---- operations ----

    // The task's tutorial video ("Dorurir0.mp4" copy, "Dorurir1.mp4" dictation) and the size row (copy only).
    void GestioneCompito();
    // A letter key: the first one stops the onset; its label goes into the focused slot, the focus moves
    // right; with every slot of the item written the done key wiggles.
    void SceltaFocusLettere(Object* tasto);
    // "<" and ">": the focus one slot left (not before the item's first slot) or right (up to slot 9).
    void GestioneFocusLettera(Object* tasto);
    // Speaks the current item again.
    void EseguiDettato();
    // The done key: times, the produced word and its check, the clips, then the next item or the end.
    Task FineButtonClick();
    // The end of the run: after 0.05 s the overlay on and the posting.
    Task ApriPopupFine();

    // Whether the current item is ready for the keys (from the end of its set-up to the done key).
    bool ElementoPronto() const { return pronto_; }
    // The texts of the ten slots, in order.
    std::vector<std::string> TestiSlot() const;
    // The results text of the run as it stands.
    std::string TestoRisultati(EsitoInvio esito) const;

  protected:
    bool UscitaAttiva() const override { return Mostrato(pannelloGioco); }
    void FermaEsecuzione() override;
    void FermaAnteprime() override;
    void SuImpostazioniAperte() override { GestioneCompito(); }
    void AvviaMostraLista() override;
    void AggiornaEsecuzione(double dt) override;
    bool EscapeSospeso() const override;

  private:
    Task Esecuzione();
    // Lays item `indiceParolaMostrata` on the train and brings in the top bar and the keyboard.
    Task PreparaElemento();
    Task MostraRisultati(EsitoInvio esito);
    void ConfiguraInvio();
    bool Copia() const;
    bool Maiuscole() const;
    Object* Slot(int i) const;
    void MostraFocus(bool visibile);
    void Suona(bool giusta);
    void Parla(const std::string& testo);
    // The item's clips on the train, the keyboard and the top bar.
    Animation* Clip(Object* o) const;
    int Lettere() const;

    // The keys answer only while an item is ready; the done key once per item.
    bool pronto_ = false;
    // From the last item's done key until the posting has ended: the results are on their way.
    bool fineInCorso_ = false;
};

} // namespace nubio
