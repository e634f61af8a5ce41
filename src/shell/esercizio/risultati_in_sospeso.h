#pragma once

#include "engine/component.h"
#include "engine/sequence.h"

#include <cstddef>
#include <string>
#include <vector>

namespace nubio {

// A run's results that could not be posted because the session had expired: kept in memory and in a small
// file of the state folder (mode 0600), and posted after the next login of the same teacher.
struct InvioInSospeso {
    // The teacher whose session posted the run ("idUtente"), and the game word of the two addresses.
    std::string idUtente;
    std::string parolaGioco;
    // The two bodies as built for the run (the record carries the student's "userId").
    std::string record;
    std::string dettagli;
    // The record request's identity, sent again so the back end never stores the record twice.
    std::string chiave;
    // The record id, when the record was stored and only the details are missing.
    std::string idRecord;
    // Whether each step sends "authorization" first (else "Content-Type" first).
    bool recordAutorizzazionePrima = false;
    bool dettagliAutorizzazionePrima = true;
};

// The results waiting for a login. Read from the file at first use and written (atomically) at every
// change; without a state folder they live in memory only.
namespace risultati_in_sospeso {

// At most this many runs wait; beyond, the oldest is dropped (and the drop logged).
inline constexpr std::size_t kMassimo = 50;
// The file in the state folder.
inline constexpr const char* kNomeFile = "risultati_in_sospeso.json";

// Keeps a run for the next login (replacing one with the same request identity).
void Aggiungi(InvioInSospeso invio);
// The runs waiting, oldest first.
std::vector<InvioInSospeso> Elenco();
// Forgets the run with that request identity.
void Togli(const std::string& chiave);
// Forgets every run (tests).
void SvuotaMemoria();

} // namespace risultati_in_sospeso

// Posts the runs of the logged-in teacher that were waiting for a login: each record (with its request
// identity, so a record already stored is not doubled) and then its details. A run is forgotten once its
// details are stored, or when the back end answers 404 (its student or record was deleted meanwhile); any
// other failure keeps it for the next time. The main screen carries one, so this runs after every login.
class InvioRisultatiInSospeso : public Component {
  public:
    void start() override;
    // Whether a run is being posted.
    bool InCorso() const { return inCorso_; }
    // Runs stored and runs forgotten after a 404, so far.
    int Salvati() const { return salvati_; }
    int Scartati() const { return scartati_; }

  private:
    Task InviaTutti();
    bool inCorso_ = false;
    int salvati_ = 0;
    int scartati_ = 0;
};

} // namespace nubio
