/*
 * Runs a screen's back-end step as coroutines: Esegui chains Probe and Richiesta, while
 * VerificaRete and Invia run one half each. These three public entries refuse to start while a
 * step is running, then hold a Turno until they end; the private halves rely on that and do no
 * check themselves. The outcome travels through the caller's esito pointer, which must stay valid
 * until the step finishes.
 */
#include "shell/sessione/passo_richiesta.h"

#include "shell/sessione/caricamento.h"
#include "shell/sessione/chiavi_sessione.h"
#include "shell/sessione/sessione.h"
#include "shell/sessione/verifica_connessione.h"

namespace nubio {

EsitoRichiesta PassoRichiesta::EsitoDi(const HttpResponse& risposta) {
    switch (Sessione::EsitoModifica(risposta)) {
    case EsitoRegistro::Successo:
        return EsitoRichiesta::Successo;
    case EsitoRegistro::SessioneScaduta:
        return EsitoRichiesta::SessioneScaduta;
    case EsitoRegistro::Fallimento:
        break;
    }
    return EsitoRichiesta::Fallimento;
}

Task PassoRichiesta::Esegui(HttpRequest richiesta, std::string testoFallimento, HttpResponse* risposta,
                            EsitoRichiesta* esito) {
    if (InCorso()) {
        *esito = EsitoRichiesta::GiaInCorso;
        co_return;
    }
    // Nothing suspends between the InCorso check and this line, so two presses on the main loop
    // cannot both pass. The count drops when the coroutine frame is destroyed, at co_return or on
    // cancellation.
    Turno turno(corse_);
    co_await Probe(esito);
    if (*esito != EsitoRichiesta::Successo)
        co_return;
    co_await Richiesta(std::move(richiesta), std::move(testoFallimento), risposta, esito);
}

Task PassoRichiesta::VerificaRete(EsitoRichiesta* esito) {
    if (InCorso()) {
        *esito = EsitoRichiesta::GiaInCorso;
        co_return;
    }
    Turno turno(corse_);
    co_await Probe(esito);
}

Task PassoRichiesta::Invia(HttpRequest richiesta, std::string testoFallimento, HttpResponse* risposta,
                           EsitoRichiesta* esito) {
    if (InCorso()) {
        *esito = EsitoRichiesta::GiaInCorso;
        co_return;
    }
    Turno turno(corse_);
    co_await Richiesta(std::move(richiesta), std::move(testoFallimento), risposta, esito);
}

Task PassoRichiesta::Probe(EsitoRichiesta* esito) {
    bool raggiungibile = false;
    // The lambda may write to a local by reference because this coroutine's frame stays alive
    // while it awaits the check.
    co_await VerificaConnessioneInternet([&raggiungibile](bool r) { raggiungibile = r; }, caricamento);
    *esito = raggiungibile ? EsitoRichiesta::Successo : EsitoRichiesta::Irraggiungibile;
    if (!raggiungibile)
        Toast(kTestoErroreDiRete);
}

Task PassoRichiesta::Richiesta(HttpRequest richiesta, std::string testoFallimento, HttpResponse* risposta,
                               EsitoRichiesta* esito) {
    Indicatore(true);
    HttpResponse r;
    co_await Sessione::Invia(std::move(richiesta), &r);
    *esito = EsitoDi(r);
    // The outcome is taken from r before this move empties it; risposta may be null when the
    // caller only needs the outcome.
    if (risposta)
        *risposta = std::move(r);
    switch (*esito) {
    case EsitoRichiesta::SessioneScaduta:
        Indicatore(false);
        Toast(kTestoSessioneScaduta);
        break;
    case EsitoRichiesta::Fallimento:
        Rifiuta(testoFallimento);
        break;
    // On Successo the indicator stays on, so the caller must end with Fine or Rifiuta.
    default:
        break;
    }
}

void PassoRichiesta::Rifiuta(const std::string& testoFallimento) {
    Indicatore(false);
    Toast(testoFallimento);
}

void PassoRichiesta::Fine() {
    Indicatore(false);
}

void PassoRichiesta::Toast(std::string_view testo) {
    if (mostraToast)
        mostraToast(std::string(testo));
}

void PassoRichiesta::Indicatore(bool acceso) {
    MostraCaricamento(caricamento, acceso);
}

} // namespace nubio
