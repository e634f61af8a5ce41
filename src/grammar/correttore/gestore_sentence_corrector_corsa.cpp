// The sentence corrector's run: its start, the layout of a sentence on the notebook, the taps on its words,
// the layout again after a found word, and the restore button.

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/event_system.h"
#include "grammar/correttore/correttore_layout.h"
#include "grammar/correttore/gestore_sentence_corrector.h"
#include "grammar/correttore/regole_correttore.h"
#include "shell/esercizio/gestore_prove.h"
#include "shell/esercizio/liste/pannello_liste.h"
#include "shell/esercizio/righe_parole.h"
#include "shell/esercizio/tastiera.h"
#include "shell/platform/random.h"
#include "shell/widgets/popup_gesture.h"
#include "shell/widgets/ui.h"

#include <algorithm>

namespace nubio {

using correttore_layout::kClipConferma;
using correttore_layout::kClipTastiera;

bool GestoreSentenceCorrector::Maiuscolo() const {
    return ui::IndiceScelta(DropdownGrafia) != 0;
}

bool GestoreSentenceCorrector::TrovaParole() const {
    return correttore::CasoApostrofo(impostazioniCorsa) || ui::IndiceScelta(DropdownCompito) != 0;
}

void GestoreSentenceCorrector::CollegaCorsa() {
    righe_parole::Collega(ScenaMostraFrase, [this](Object* posto) { GestisciParolaSelezionata(posto); });
    tastiera::Collega(
        Tastiera, [this](Object* tasto) { GestioneTastiera(tasto); },
        [this](Object*) { GestioneCancTastiera(); });
    ui::SuTocco(buttonAnnullaParolaDaScrivere, "buttonAnnullaParolaDaScrivere", [this] {
        PlayAudioButton();
        start_sequence(GestioneAnnullaParolaDaScrivere(), "GestioneAnnullaParolaDaScrivere");
    });
    ui::SuTocco(buttonConfermaParolaDaScrivere, "buttonConfermaParolaDaScrivere", [this] {
        PlayAudioButton();
        GestioneConfermaParolaDaScrivere();
    });
    ui::SuTocco(buttonRipristinaFrase, "buttonRipristinaFrase", [this] {
        PlayAudioButton();
        start_sequence(MostraFrase(true), "MostraFrase");
    });
    ui::SuTocco(buttonConfermaFrase, "buttonConfermaFrase",
                [this] { start_sequence(GestioneConfermaFrase(), "GestioneConfermaFrase"); });
}

void GestoreSentenceCorrector::AvviaMostraLista() {
    if (PopUpGestureDaMostrare()) {
        start_sequence(ApriPopUpGesture(), "ApriPopUpGesture");
        return;
    }
    std::vector<FraseGenerata> frasi;
    if (modalità == "Carica") {
        frasi = frasiCaricate_;
    } else {
        impostazioniCorsa = LeggiImpostazioni();
        const std::size_t n =
            std::min<std::size_t>(listaModificata.size(), static_cast<std::size_t>(numeroElementi));
        frasi.assign(listaModificata.begin(), listaModificata.begin() + static_cast<std::ptrdiff_t>(n));
    }
    // The set-up panels refuse an empty list; a run never starts without a sentence.
    if (frasi.empty())
        return;
    ui::Mostra(Indietro, false);
    ui::Mostra(ScenaListePaziente, false);
    ui::Mostra(ScenaFiltri, false);
    ui::Mostra(ScenaImpostazioni, false);
    ui::Mostra(ButtonAvanti, false);
    ui::Mostra(ScenaGioco, true);
    MostraSottotitolo("");
    errati = 0;
    corretti = 0;
    modalitàCorsa_ = modalità;
    PreparaCorsa(std::move(frasi));
    tastiera::ImpostaMaiuscole(Tastiera, Maiuscolo());
    if (Animation* a = Clip(Tastiera)) {
        a->set_speed(kClipTastiera, 1);
        a->set_time(kClipTastiera, 0);
    }
    ui::Mostra(Tastiera, false);
    ui::Mostra(Stelle, false);
    if (invio)
        invio->NuovaCorsa();
    start_sequence(MostraFrase(), "MostraFrase");
}

void GestoreSentenceCorrector::PreparaCorsa(std::vector<FraseGenerata> frasi) {
    listaDaMostrare.clear();
    listaGiuste.clear();
    for (const FraseGenerata& f : frasi) {
        listaDaMostrare.push_back(f.fraseSbagliata);
        listaGiuste.push_back(f.fraseGiusta);
    }
    // The run shuffles its own copies: the set-up's sentences and their rows keep their order and pairing, so
    // the preview, a save and the next run still see each wrong sentence beside its own right one.
    if (ui::IndiceScelta(DropdownShuffle) == 1) {
        RandomGenerator* g = rnd_.get();
        const GeneratoreErrori mischia(
            [g](int lo, int hi) { return hi <= lo ? lo : static_cast<int>(g->uniform_int(lo, hi - 1)); });
        mischia.ApplicaMischia(listaDaMostrare, listaGiuste);
    }
    const std::size_t n = listaDaMostrare.size();
    indiceFraseMostrata = 0;
    listaNumTocchiErrati.assign(n, 0);
    listaOnset.clear();
    listaTreazione.clear();
    listaPosizioni.assign(n, {});
    listaParolaTarget.assign(n, {});
    listaParolaProdotta.assign(n, {});
    // One target slot per changed word: a word the generator changed at two places is two targets.
    for (std::size_t i = 0; i < n; ++i) {
        const auto giuste = correttore::Parole(listaGiuste[i]);
        listaPosizioni[i] = correttore::PosizioniCambiate(correttore::Parole(listaDaMostrare[i]), giuste);
        for (int p : listaPosizioni[i])
            listaParolaTarget[i].push_back(static_cast<std::size_t>(p) < giuste.size()
                                               ? giuste[static_cast<std::size_t>(p)]
                                               : std::string());
        listaParolaProdotta[i].assign(listaPosizioni[i].size(), "");
    }
}

int GestoreSentenceCorrector::SlotDi(int posizione) const {
    if (indiceFraseMostrata < 0 || static_cast<std::size_t>(indiceFraseMostrata) >= listaPosizioni.size())
        return -1;
    const auto& p = listaPosizioni[static_cast<std::size_t>(indiceFraseMostrata)];
    const auto it = std::find(p.begin(), p.end(), posizione);
    return it == p.end() ? -1 : static_cast<int>(it - p.begin());
}

void GestoreSentenceCorrector::Disponi(const std::vector<std::string>& parole,
                                       const std::vector<int>& aperte) {
    const auto giuste = correttore::Parole(listaGiuste[static_cast<std::size_t>(indiceFraseMostrata)]);
    std::vector<std::string> etichette;
    etichette.reserve(parole.size());
    for (const std::string& p : parole)
        etichette.push_back(correttore::ComeMostrata(p, Maiuscolo()));
    const std::vector<Object*> posti = righe_parole::Disponi(engine(), ScenaMostraFrase, etichette);
    segni_.clear();
    for (std::size_t i = 0; i < posti.size(); ++i) {
        if (!posti[i])
            continue;
        Segno s;
        if (std::find(aperte.begin(), aperte.end(), static_cast<int>(i)) != aperte.end()) {
            s.posizione = static_cast<int>(i);
            s.giusta = i < giuste.size() ? giuste[i] : std::string();
        }
        segni_[posti[i]] = s;
    }
}

void GestoreSentenceCorrector::RegistraFrase() const {
    // Where the changed words of the sentence stand, in sentence order, so a seeded flow knows what to tap.
    std::string riga = "SentenceCorrector: sentence " + std::to_string(indiceFraseMostrata + 1) + ":";
    for (Object* posto : righe_parole::PostiMostrati(ScenaMostraFrase))
        if (const auto it = segni_.find(posto); it != segni_.end() && it->second.posizione >= 0)
            riga += " " + posto->parent()->name() + "/" + posto->name() + " '" + righe_parole::Parola(posto) +
                    "' -> '" + it->second.giusta + "'";
    log_info(riga);
}

Task GestoreSentenceCorrector::MostraFrase(bool ripristinaFrase) {
    BloccaInput(true);
    righe_parole::Attiva(ScenaMostraFrase, false);
    const correttore::Quaderno q = correttore::QuadernoDi(ui::IndiceScelta(DropdownDimensione));
    if (Object* linee = Quaderno ? Quaderno->find_child("Linee") : nullptr)
        for (std::size_t i = 0; i < linee->child_count(); ++i) {
            Object* linea = linee->child(i);
            linea->rect().size_delta.y = q.altezzaRiga;
            linea->set_active(static_cast<int>(i) < q.righe);
        }
    righe_parole::ImpostaDimensioni(ScenaMostraFrase, q.altezzaRiga, q.dimensioneTesto);
    for (Object* p : righe_parole::PostiMostrati(ScenaMostraFrase))
        righe_parole::ColoriNormali(p);
    fraseMostrataSupporto.clear();
    parolaSelezionata = nullptr;
    const std::size_t i = static_cast<std::size_t>(indiceFraseMostrata);
    // The sentence is laid out as it came: nothing of it is found or typed any more (a restore undoes what
    // the child did), so the details of its confirm say what the stars say.
    std::fill(listaParolaProdotta[i].begin(), listaParolaProdotta[i].end(), std::string());
    ui::Mostra(ScenaMostraFrase, true);
    Disponi(correttore::Parole(listaDaMostrare[i]), listaPosizioni[i]);
    RegistraFrase();
    co_await wait_end_of_frame();

    Object* conferma = ui::Antenato(buttonConfermaFrase, 1);
    ui::Mostra(conferma, true);
    if (Animation* a = Clip(conferma))
        a->play_forwards(kClipConferma);
    ui::Interagibile(buttonRipristinaFrase, false);
    righe_parole::Attiva(ScenaMostraFrase, true);
    // One onset per sentence: a restore after the first tap keeps the onset already taken, and the reaction
    // time, which runs from the sentence's first layout to its confirm, runs on through it (restarted, it
    // could come out shorter than the onset kept).
    onset = 0;
    onsetattivo = listaOnset.size() <= i;
    if (!ripristinaFrase)
        treazione = 0;
    treazioneattivo = true;
    BloccaInput(false);
}

void GestoreSentenceCorrector::GestisciParolaSelezionata(Object* posto) {
    if (onsetattivo) {
        onsetattivo = false;
        if (listaOnset.size() == static_cast<std::size_t>(indiceFraseMostrata))
            listaOnset.push_back(GestoreProve::Millisecondi(onset));
    }
    const auto it = segni_.find(posto);
    if (it == segni_.end() || it->second.posizione < 0) {
        ++listaNumTocchiErrati[static_cast<std::size_t>(indiceFraseMostrata)];
        ui::Suona(ScenaMostraFrase, "Audio/ErratoCorto", 1);
        return;
    }
    PlayAudioButton();
    const int slot = SlotDi(it->second.posizione);
    auto& prodotte = listaParolaProdotta[static_cast<std::size_t>(indiceFraseMostrata)];
    if (TrovaParole()) {
        parolaSelezionata = posto;
        if (slot >= 0)
            prodotte[static_cast<std::size_t>(slot)] = it->second.giusta;
        start_sequence(MostraFraseModalitàTrova(), "MostraFraseModalitàTrova");
        return;
    }
    if (parolaSelezionata && parolaSelezionata != posto)
        righe_parole::ColoriNormali(parolaSelezionata);
    parolaSelezionata = posto;
    righe_parole::Evidenzia(posto);
    // A word typed before keeps its typed form until another one is confirmed: the screen still shows it.
    if (slot >= 0 && prodotte[static_cast<std::size_t>(slot)].empty())
        prodotte[static_cast<std::size_t>(slot)] = std::string(correttore::kIndividuata);
    start_sequence(AnimazioneAperturaTastiera(), "AnimazioneAperturaTastiera");
}

Task GestoreSentenceCorrector::MostraFraseModalitàTrova() {
    BloccaInput(true);
    const std::size_t i = static_cast<std::size_t>(indiceFraseMostrata);
    const auto giuste = correttore::Parole(listaGiuste[i]);
    const int trovata =
        parolaSelezionata && segni_.count(parolaSelezionata) ? segni_[parolaSelezionata].posizione : -1;
    if (trovata >= 0 && static_cast<std::size_t>(trovata) < giuste.size())
        righe_parole::ScriviParola(
            parolaSelezionata,
            correttore::ComeMostrata(giuste[static_cast<std::size_t>(trovata)], Maiuscolo()));
    righe_parole::Attiva(ScenaMostraFrase, false);
    // The words as they stand now, the changed ones still open, and the ones found (highlighted).
    std::vector<std::string> parole;
    std::vector<int> aperte;
    std::vector<bool> evidenziate;
    for (Object* p : righe_parole::PostiMostrati(ScenaMostraFrase)) {
        const int n = static_cast<int>(parole.size());
        parole.push_back(righe_parole::Parola(p));
        const Segno s = segni_.count(p) ? segni_[p] : Segno{};
        if (p != parolaSelezionata && s.posizione >= 0)
            aperte.push_back(n);
        evidenziate.push_back(p == parolaSelezionata || !righe_parole::TestoNormale(p));
    }
    // The labels are already as the lettering shows them: laid out as they are.
    const std::vector<Object*> posti = righe_parole::Disponi(engine(), ScenaMostraFrase, parole);
    segni_.clear();
    parolaSelezionata = nullptr;
    for (std::size_t k = 0; k < posti.size(); ++k) {
        if (!posti[k])
            continue;
        Segno s;
        if (std::find(aperte.begin(), aperte.end(), static_cast<int>(k)) != aperte.end()) {
            s.posizione = static_cast<int>(k);
            s.giusta = k < giuste.size() ? giuste[k] : std::string();
        }
        segni_[posti[k]] = s;
        if (evidenziate[k])
            righe_parole::Evidenzia(posti[k]);
        else
            righe_parole::ColoriNormali(posti[k]);
    }
    co_await wait_end_of_frame();
    ui::Interagibile(buttonRipristinaFrase, true);
    righe_parole::Attiva(ScenaMostraFrase, true);
    BloccaInput(false);
}

} // namespace nubio
