#include "shell/esercizio/gestore_prove.h"

#include "engine/animation.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/world/camera.h"
#include "shell/esercizio/esercizio_layout.h"
#include "shell/esercizio/gestore_parametri.h"
#include "shell/esercizio/risultati.h"
#include "shell/platform/services.h"
#include "shell/sessione/stato_app.h"
#include "shell/widgets/comando_nascosto.h"
#include "shell/widgets/scurisci.h"
#include "shell/widgets/ui.h"

#include <cmath>

namespace nubio {

int GestoreProve::Millisecondi(double secondi) {
    // The frame times summed in floating point land a hair below a whole millisecond (60 frames of 1/60 s
    // sum to 0.99999...); a nanosecond's allowance keeps such sums on their millisecond, while 0.9999 s
    // still gives 999.
    return static_cast<int>(std::floor(secondi * 1000.0 + 1e-6));
}

float GestoreProve::DimensioneOrtografica(Vec2 schermo, float attuale) {
    return schermo.y > 0 && schermo.x / schermo.y < kRapportoStretto ? kDimensioneOrtograficaStretta
                                                                     : attuale;
}

void GestoreProve::start() {
    config_ = Configura();
    Engine& e = engine();
    Object& radice = e.scene_root();

    // 1. The camera rule: a screen narrower than 1.4 shows more of the world. The screen is the viewport
    // the world is drawn in, and the window letterboxes the world with the canvas to the 16:9 reference
    // shape: a 4:3 window shows the same world as a wide one, between bars, so the laid-out size stays and
    // the rule only acts on a viewport of another shape. A child sees the same scene, at the same places,
    // on every window.
    maincamera = Camera::main(e);
    if (maincamera)
        maincamera->orthographic_size =
            DimensioneOrtografica(e.input().screen_size(), maincamera->orthographic_size);

    // The scene's pieces.
    popUpRiprova = radice.find_descendant("popUpRiprova");
    caricamento = radice.find_descendant("caricamento");
    Object* velo = radice.find_descendant("ScurisciSfondo");
    if (!velo)
        velo = radice.find_descendant("scurisci");
    scurisci = velo ? velo->get<Scurisci>() : nullptr;
    PreparaComandoNascosto();
    if (!animazioneSuggerimento)
        if (Object* s = radice.find_descendant("Suggerimento"))
            animazioneSuggerimento = s->get<Animation>();
    if (animazioneSuggerimento) {
        ui::SuTocco(animazioneSuggerimento->object(), "Suggerimento", [this] { AttivaSuggerimento(); });
        // Hidden until a trial shows it.
        animazioneSuggerimento->rewind(kClipSuggerimento);
        animazioneSuggerimento->sample(kClipSuggerimento);
    }

    // 3. The poster, with the retry popup's give-up button bound now; without posting, the give-up button
    // alone (nothing opens the popup then, but a scene that shows it still lets the adult out).
    if (config_.invia) {
        invio = object()->add<InvioRisultati>();
        ConfigurazioneInvio c;
        c.parolaGioco = config_.parolaGioco;
        c.record = [this] {
            std::vector<ChiaveParametro> campi =
                config_.campiRecord ? config_.campiRecord() : std::vector<ChiaveParametro>{};
            return corpi_prove::Record(StatoApp::idStudenteSelezionato, corretti + errati, campi, prompt);
        };
        c.dettagli = [this] {
            DatiProve d{corretti,           errati,      &suggerimentoUsatoBody,
                        &correttoUsatoBody, &listaOnset, &listaTreazione};
            return corpi_prove::Dettagli(d, config_.primoNumEsercizio, config_.onsetDettagli,
                                         config_.extraDettaglio);
        };
        c.caricamento = caricamento;
        c.popUpRiprova = popUpRiprova;
        c.fine = [this](EsitoInvio esito) { Torna(Riepilogo(esito)); };
        invio->Configura(std::move(c));
    } else {
        ui::SuTocco(ui::Figlio(ui::Figlio(popUpRiprova, 0), 1), "popUpRiprova/0/1", [this] {
            finito_ = true;
            aperta_ = false;
            Torna(Riepilogo(EsitoInvio::Salvato));
        });
    }

    if (config_.rinunciaNascosta)
        PreparaRinuncia();

    // 2 and 4. The hand-over and its keys; 5. the per-trial arrays.
    if (!LeggiConsegna())
        return;
    suggerimentoUsatoBody.assign(static_cast<std::size_t>(quantità), false);
    correttoUsatoBody.assign(static_cast<std::size_t>(quantità), false);
    listaOnset.clear();
    listaTreazione.clear();
    listaOnset.reserve(static_cast<std::size_t>(quantità));
    listaTreazione.reserve(static_cast<std::size_t>(quantità));
    // 6. The game lays out its scene and starts its trials.
    Inizia();
}

void GestoreProve::PreparaComandoNascosto() {
    if (!scurisci || config_.scenaParametri.empty())
        return;
    // The adult's way out: the overlay's first child, named after the parameter scene it opens. A layout
    // that placed its own keeps it.
    Object* velo = scurisci->object();
    Object* bottone = velo->find_child(config_.scenaParametri);
    if (!bottone)
        bottone = esercizio_layout::CostruisciComandoNascosto(*velo, config_.scenaParametri);
    bottone->set_as_first_sibling();
    comandoNascosto = bottone->get<ComandoNascosto>();
    if (!comandoNascosto)
        comandoNascosto = bottone->add<ComandoNascosto>(ModoComandoNascosto::BordoAlto());
    // Leaving by it ends the run unposted, and the hand-over goes with it: the parameter screen opens as
    // from the menu, with nothing to restore and no summary.
    comandoNascosto->modo.azione = [this] {
        finito_ = true;
        aperta_ = false;
        stop_all_sequences();
        JsonParametri::Distruggi(engine());
        log_info(engine().scene_name() + ": left by the adult's hidden button; nothing posted");
    };
}

void GestoreProve::PreparaRinuncia() {
    if (!comandoNascosto || !popUpRiprova || config_.invia)
        return;
    comandoNascosto->modo.apriScena = false;
    comandoNascosto->modo.azzeraDopoAzione = true;
    // Reset after its tap, the button must become tappable again with the next swipe.
    comandoNascosto->modo.tappabileConSfondo = true;
    comandoNascosto->modo.azione = [this] {
        if (!finito_)
            start_sequence(ApriRinuncia(), "ApriRinuncia");
    };
    ui::ScriviTesto(ui::Figlio(popUpRiprova, 1), "Vuoi terminare l'esercizio?");
    ui::ScriviTesto(ui::Figlio(ui::Figlio(popUpRiprova, 0), 0),
                    "Il risultato conterrà le prove svolte finora.");
    ui::ScriviTesto(ui::Figlio(ui::Figlio(ui::Figlio(popUpRiprova, 0), 1), 0), "Termina");
    ui::ScriviTesto(ui::Figlio(ui::Figlio(popUpRiprova, 2), 0), "Continua");
    ui::SuTocco(ui::Figlio(popUpRiprova, 2), "popUpRiprova/2", [this] { ChiudiRinuncia(); });
}

Task GestoreProve::ApriRinuncia() {
    co_await wait_seconds(ui::kAttesaBreve);
    if (finito_)
        co_return;
    if (scurisci) {
        ui::Mostra(ui::Figlio(scurisci->object(), 0), false);
        scurisci->Attiva(true);
    }
    ui::Mostra(popUpRiprova, true);
}

void GestoreProve::ChiudiRinuncia() {
    ui::Mostra(popUpRiprova, false);
    if (scurisci) {
        scurisci->Attiva(false);
        ui::Mostra(ui::Figlio(scurisci->object(), 0), true);
    }
}

bool GestoreProve::LeggiConsegna() {
    Result<ParametriLetti> letti = JsonParametri::Leggi(engine());
    Status esito = Status::success();
    if (!letti) {
        esito = Status::failure(letti.error());
    } else {
        const ParametriLetti& p = letti.value();
        if (config_.conLivello) {
            Result<int> livello = p.Intero("difficoltà", 0, 3);
            if (livello)
                difficolta = livello.value();
            else
                esito = Status::failure(livello.error());
        }
        if (esito.ok()) {
            Result<std::string> suggerimenti = p.Testo("prompt");
            if (suggerimenti)
                prompt = suggerimenti.value() == "1";
            else
                esito = Status::failure(suggerimenti.error());
        }
        if (esito.ok() && config_.quantitàFissa) {
            quantità = *config_.quantitàFissa;
        } else if (esito.ok() && config_.conQuantità) {
            Result<int> n = p.Intero(config_.chiaveQuantità, config_.minimoProve, config_.massimoProve);
            if (n)
                quantità = n.value();
            else
                esito = Status::failure(n.error());
        }
        if (esito.ok())
            esito = LeggiChiavi(p);
    }
    if (esito.ok())
        return true;
    // A broken hand-over cannot run: back to the parameter screen, which says so.
    log_error(engine().scene_name() + ": cannot start: " + esito.error());
    finito_ = true;
    GestoreParametri::avviso = std::string(GestoreParametri::kTestoParametriNonValidi);
    engine().load_scene(config_.scenaParametri);
    return false;
}

void GestoreProve::update(double dt) {
    if (onsetattivo)
        onset += dt;
    if (treazioneattivo)
        treazione += dt;
    Aggiorna(dt);
}

bool GestoreProve::ApriProva() {
    if (finito_)
        return false;
    if (aperta_) {
        log_warning(engine().scene_name() + ": a trial was opened while one is open; it goes on");
        return true;
    }
    if (quantità <= 0) {
        TerminaRun();
        return false;
    }
    --quantità;
    aperta_ = true;
    suggerimentoMostrato_ = false;
    suggerimentoUsato_ = false;
    return true;
}

bool GestoreProve::ChiudiProva(bool corretto) {
    if (!aperta_)
        return false;
    const std::size_t i = static_cast<std::size_t>(Indice());
    if (config_.conOnset && listaOnset.size() <= i)
        FermaOnset();
    if (listaTreazione.size() <= i)
        FermaTreazione();
    if (i < correttoUsatoBody.size())
        correttoUsatoBody[i] = corretto;
    if (corretto)
        ++corretti;
    else
        ++errati;
    NascondiSuggerimento();
    aperta_ = false;
    return true;
}

std::unique_ptr<RandomGenerator> GestoreProve::NuovoGeneratore() {
    RandomSource* fonte = services().random;
    return fonte ? fonte->new_generator() : std::make_unique<RandomGenerator>(1);
}

RandomGenerator& GestoreProve::Generatore() {
    if (!generatore_)
        generatore_ = NuovoGeneratore();
    return *generatore_;
}

void GestoreProve::AvviaOnset() {
    onset = 0;
    onsetattivo = true;
}

void GestoreProve::AvviaTreazione() {
    treazione = 0;
    treazioneattivo = true;
}

void GestoreProve::FermaOnset() {
    onsetattivo = false;
    // One entry per trial, stored while the trial is open: a second stop in the same trial changes nothing.
    if (aperta_ && listaOnset.size() == static_cast<std::size_t>(Indice()))
        listaOnset.push_back(Millisecondi(onset));
}

void GestoreProve::FermaTreazione() {
    treazioneattivo = false;
    if (aperta_ && listaTreazione.size() == static_cast<std::size_t>(Indice()))
        listaTreazione.push_back(Millisecondi(treazione));
}

bool GestoreProve::FinestraScaduta(int limiteMs) const {
    return treazioneattivo && Millisecondi(treazione) >= limiteMs;
}

void GestoreProve::FermaTreazioneA(int limiteMs) {
    treazioneattivo = false;
    treazione = limiteMs / 1000.0;
    if (aperta_ && listaTreazione.size() == static_cast<std::size_t>(Indice()))
        listaTreazione.push_back(limiteMs);
}

void GestoreProve::MostraSuggerimento() {
    if (!prompt || !aperta_ || suggerimentoMostrato_ || suggerimentoUsato_ || !animazioneSuggerimento)
        return;
    animazioneSuggerimento->play_forwards(kClipSuggerimento);
    suggerimentoMostrato_ = true;
}

void GestoreProve::NascondiSuggerimento() {
    if (!suggerimentoMostrato_ || !animazioneSuggerimento)
        return;
    animazioneSuggerimento->play_backwards(kClipSuggerimento);
    suggerimentoMostrato_ = false;
}

void GestoreProve::AttivaSuggerimento() {
    if (!aperta_ || !suggerimentoMostrato_ || suggerimentoUsato_)
        return;
    NascondiSuggerimento();
    suggerimentoUsato_ = true;
    const std::size_t i = static_cast<std::size_t>(Indice());
    if (i < suggerimentoUsatoBody.size())
        suggerimentoUsatoBody[i] = true;
    ApplicaSuggerimento();
}

void GestoreProve::TerminaRun() {
    finito_ = true;
    aperta_ = false;
    FineRun();
    if (scurisci && config_.scurisciAllaFine) {
        ui::Mostra(scurisci->object()->child(0), false);
        scurisci->Attiva(true);
    }
    if (config_.invia)
        invio->Avvia();
    else
        Torna(Riepilogo(EsitoInvio::Salvato));
}

std::string GestoreProve::Riepilogo(EsitoInvio esito) const {
    if (config_.riepilogo)
        return config_.riepilogo();
    // A run that was never meant to be saved carries no note about saving.
    const std::string_view nota = config_.invia ? NotaEsito(esito) : std::string_view();
    return risultati::Testo({corretti, corretti + errati, config_.conOnset ? &listaOnset : nullptr,
                             config_.conReazione ? &listaTreazione : nullptr, config_.etichetta, nota});
}

void GestoreProve::Torna(std::string riepilogo) {
    if (config_.risultati)
        *config_.risultati = std::move(riepilogo);
    engine().load_scene(config_.scenaParametri);
}

} // namespace nubio
