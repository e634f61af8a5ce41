// The paced reader's run: opening, the loop that highlights one unit after another, its buttons.

#include "reading/reader/gestore_reader.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/text.h"
#include "shell/platform/text.h"
#include "shell/widgets/ui.h"

namespace nubio {

namespace rr = regole_reader;

void GestoreReader::ApriRun() {
    stato = std::string(kStop);
    PulsantiRun(true, true, false, false);
    indiceIlluminaBrano = 0;
    start_sequence(ApriScenaMostraBrano(), "ApriScenaMostraBrano");
}

Task GestoreReader::ApriScenaMostraBrano() {
    co_await AttesaBloccata(ui::kAttesaBreve);
    ui::Mostra(ScenaMostraBrano, true);
    ui::ScriviTesto(ui::Figlio(ButtonAvanti, 0), "Termina");
    ui::Mostra(ScenaStile, false);
    ui::Mostra(Indietro, false);
    // The passage's title takes the screen title's place in the top bar.
    ui::Mostra(titoloReader, false);
    const bool verifica = ui::IndiceScelta(campoModalitàDiVerifica) != 0;
    if (verifica)
        ui::ScriviTesto(nErrori, "0");
    ui::Mostra(bottoneContatoreErrori, verifica);
    stop_sequence(anteprima);
    anteprima = start_sequence(AvviaAnteprimaMostraBrano(), "AvviaAnteprimaMostraBrano");
    MostraSenzaEvidenza();
}

std::string GestoreReader::TestoPerRun() const {
    return ui::IndiceScelta(campoGrafia) != 0 ? italian_upper(brano) : brano;
}

void GestoreReader::MostraSenzaEvidenza() {
    ui::ScriviTesto(anteprimaMostraBrano, rr::Semplice(rr::Dividi(TestoPerRun(), rr::Unità::Parola)));
    if (Object* vista = ui::Antenato(anteprimaMostraBrano, 3))
        engine().rebuild_layout(vista);
}

Task GestoreReader::AvviaAnteprimaMostraBrano() {
    const std::string colore = rr::ColoreUnità(ui::IndiceScelta(campoColoreUnità));
    const std::string testo = TestoPerRun();
    const std::vector<std::string> liste[3] = {rr::Dividi(testo, rr::Unità::Sillaba),
                                               rr::Dividi(testo, rr::Unità::Parola),
                                               rr::Dividi(testo, rr::Unità::Frase)};
    int senzaAttesa = 0;
    while (ui::Mostrato(ScenaMostraBrano)) {
        if (stato != kPlay && stato != kPrecedente) {
            // Stopped or paused: the loop goes on in the frame Play is pressed (or the panel is left).
            co_await wait_until(
                [this] { return stato == kPlay || stato == kPrecedente || !ui::Mostrato(ScenaMostraBrano); });
            continue;
        }
        unità = ui::TestoScelta(campoUnità);
        const rr::Unità modo = rr::UnitàDi(unità);
        sillabe_al_sec = static_cast<float>(Velocità());
        const auto& lista = liste[static_cast<int>(modo)];
        if (indiceIlluminaBrano >= static_cast<int>(lista.size())) {
            // The passage has been read.
            MostraSenzaEvidenza();
            co_return;
        }
        const double attesa = Passo(anteprimaMostraBrano, lista, indiceIlluminaBrano, colore, modo);
        if (stato == kPlay) {
            if (attesa > 0) {
                senzaAttesa = 0;
                co_await wait_seconds(attesa);
            } else if (modo == rr::Unità::Frase || ++senzaAttesa >= static_cast<int>(lista.size())) {
                // End marks pass after a zero wait; separators in the same frame, but never a whole frame of
                // them.
                senzaAttesa = 0;
                co_await wait_next_frame();
            }
        }
        if (stato == kPlay) {
            ++indiceIlluminaBrano;
        } else if (stato == kPrecedente) {
            indiceIlluminaBrano = rr::Precedente(lista, indiceIlluminaBrano, modo);
            stato = std::string(kPlay);
        }
    }
}

bool GestoreReader::RunInCorso() const {
    return anteprima.valid() && engine().sequences().is_running(anteprima) && ui::Mostrato(ScenaMostraBrano);
}

void GestoreReader::Play() {
    stato = std::string(kPlay);
    PulsantiRun(false, true, true, true);
    // After the end of the passage the loop has ended: Play reads it again from the start.
    if (!RunInCorso()) {
        indiceIlluminaBrano = 0;
        stop_sequence(anteprima);
        anteprima = start_sequence(AvviaAnteprimaMostraBrano(), "AvviaAnteprimaMostraBrano");
    }
}

void GestoreReader::Pausa() {
    stato = std::string(kPausa);
    PulsantiRun(true, false, true, false);
}

void GestoreReader::Stop() {
    stato = std::string(kStop);
    PulsantiRun(true, true, false, false);
    indiceIlluminaBrano = 0;
    MostraSenzaEvidenza();
    // A new loop: the old one, still waiting on its unit, would move the index on when a Play came before
    // that unit's time had run out, and the run would skip its first unit.
    stop_sequence(anteprima);
    anteprima = start_sequence(AvviaAnteprimaMostraBrano(), "AvviaAnteprimaMostraBrano");
}

void GestoreReader::Precedente() {
    stato = std::string(kPrecedente);
    stop_sequence(anteprima);
    anteprima = start_sequence(AvviaAnteprimaMostraBrano(), "AvviaAnteprimaMostraBrano");
}

void GestoreReader::aggiornaContatore() {
    int n = 0;
    const std::string testo = ui::LeggiTesto(nErrori);
    for (char c : testo)
        if (c >= '0' && c <= '9')
            n = n * 10 + (c - '0');
    ui::ScriviTesto(nErrori, std::to_string(n + 1));
}

void GestoreReader::PulsantiRun(bool play, bool pausa, bool stop, bool precedente) {
    ui::Interagibile(buttonPlay, play);
    ui::Interagibile(buttonPausa, pausa);
    ui::Interagibile(buttonStop, stop);
    ui::Interagibile(buttonPrecedente, precedente);
}

} // namespace nubio
