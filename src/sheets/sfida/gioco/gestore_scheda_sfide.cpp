// The challenge game: the intro with the talking robot, both teams' halves, the help, the finished panels,
// the winner screen with its point and the recap.

#include "sheets/sfida/gioco/gestore_scheda_sfide.h"

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/opacity_group.h"
#include "engine/ui/text.h"
#include "sheets/sfida/gestore_discipline_scolastiche_sfida.h"
#include "sheets/sfida/gestore_schede_didattiche_sfida.h"
#include "shell/esercizio/video_introduzione.h"
#include "shell/platform/random.h"
#include "shell/platform/services.h"
#include "shell/widgets/ui.h"

#include <algorithm>

namespace nubio {

namespace regole = regole_scheda_sfida;

// Index 0 is the resting picture and index 1 the talking one. The end of the intro takes the first
// entry unchecked, so the list must not be empty.
const std::vector<std::string> GestoreSchedaSfide::robottino = {
    "Immagini/DisciplineScolastiche/Sfida/Robottino0", "Immagini/DisciplineScolastiche/Sfida/Robottino1"};

namespace {

constexpr std::string_view kScenaImpostazione = "SchedeDidatticheSfida";
// Seconds waited twice in the intro: before the video plays and again before the instructions
// appear.
constexpr double kAttesaVideo = 1.5;
// Change of alpha per frame, not per second: a full fade takes about 20 frames, a third of a
// second at the 60 frames per second set in start().
constexpr float kPassoDissolvenza = 0.05f;
// The question page's bottom margin with the help offered, and without.
constexpr float kMargineConAiuto = 40;
constexpr float kMargineSenzaAiuto = 15;

// Returns one question for each line, in the same order, so that a question's index stays the
// index of its line. The team's name serves the log alone.
std::vector<file_sfida::Domanda> Domande(const std::vector<std::string>& righe, const char* squadra) {
    std::vector<file_sfida::Domanda> domande;
    for (const std::string& riga : righe) {
        std::string errore;
        std::optional<file_sfida::Domanda> d = file_sfida::LeggiDomanda(riga, &errore);
        if (!d) {
            // The set-up hands over only lines the reader kept; a broken one is shown empty and never right.
            log_warning(std::string("SchedaSfida: a ") + squadra + " question line breaks the format (" +
                        errore + ")");
            // An empty question holds the place; dropping the line would shift the ones after it
            // and make the two teams' counts differ.
            d = file_sfida::Domanda{};
        }
        domande.push_back(std::move(*d));
    }
    return domande;
}

Object* TestoFiglio(Object* o) {
    return o ? o->find_child("Testo") : nullptr;
}

// A wrapped text written at `dimensione`, made smaller (down to `minima`) until it fits its box's height.
void ScriviRiducendo(Object* o, const std::string& testo, float dimensione, float minima) {
    // Restarts from the full size on each call, because the same boxes are reused for one question
    // after another and a size reduced for a long text must not stay for a short one. It goes down
    // in steps of 2, for example 44, 42, 40, and stops at the minimum even if the text still
    // overflows. The box must already have its final height, or the measurement is wrong.
    Text* t = ui::TestoDi(o);
    if (!t)
        return;
    ui::ScriviTestoSemplice(o, testo);
    t->font_size = dimensione;
    while (t->font_size > minima && t->overflowing())
        t->font_size = std::max(minima, t->font_size - 2);
}

void Colora(Object* o, Color c) {
    if (Image* img = o ? o->get<Image>() : nullptr)
        img->color = c;
}

} // namespace

// Fills in one team's objects from the names of its scene parts. The children of the page are
// taken by position: 0 the recap bar, 1 the progress, 2 the question, 3 to 6 the options.
// Reordering them in the scene breaks this without an error. A missing object leaves a null, which
// the other methods check or pass on.
void GestoreSchedaSfide::TrovaSquadra(Squadra& s, std::string_view pannello, std::string_view finito,
                                      std::string_view aiuto) {
    s.scenaQuesiti = engine().find_any(pannello);
    s.pagina = s.scenaQuesiti ? s.scenaQuesiti->find_child("Pagina") : nullptr;
    s.intermezzo = s.scenaQuesiti ? s.scenaQuesiti->find_child("Intermezzo") : nullptr;
    s.scenaFinito = engine().find_any(finito);
    s.barraRiepilogo = ui::Figlio(s.pagina, 0);
    s.progresso = ui::Figlio(s.pagina, 1);
    s.domanda = ui::Figlio(s.pagina, 2);
    // Page children 3 to 6 become options 0 to 3, the order in which ScriviDomanda writes the
    // answers a to d.
    for (int i = 0; i < 4; ++i)
        s.opzioni[static_cast<std::size_t>(i)] = ui::Figlio(s.pagina, 3 + i);
    s.suggerimento = s.scenaQuesiti ? s.scenaQuesiti->find_child(aiuto) : nullptr;
    s.animazioneSuggerimento = s.suggerimento ? s.suggerimento->get<Animation>() : nullptr;
    // The clip's name is built from the help object's name, for example
    // "ApparizioneSuggerimentoRossi".
    s.clipSuggerimento = "Apparizione" + std::string(aiuto);
}

void GestoreSchedaSfide::TrovaOggetti() {
    TrovaSquadra(rossi, "ScenaQuesitiRosso", "ScenaRossiFinito", "SuggerimentoRossi");
    TrovaSquadra(azzurri, "ScenaQuesitiAzzurro", "ScenaAzzuriFinito", "SuggerimentoAzzurri");
    ScenaVittoria = engine().find_any("ScenaVittoria");
    riepilogo = engine().find_any("riepilogo");
    tornaAlMenu = engine().find_any("tornaAlMenu");
    buttonIndietroVittoria = engine().find_any("buttonIndietroVittoria");
    video = engine().find_any("video");
    Istruzioni = engine().find_any("Istruzioni");
    istruzioniImage = Istruzioni ? Istruzioni->find_child("istruzioniImage") : nullptr;
    audioSource = object()->get<AudioSource>();
}

// Wires one half's controls to the red or the blue methods. It needs the objects already found by
// TrovaSquadra.
void GestoreSchedaSfide::Collega(Squadra& s, bool rossa) {
    for (Object* o : s.opzioni) {
        // The option's name is the answer passed to the rules. It is copied into the handler,
        // which runs long after this loop has ended.
        const std::string nome = o ? o->name() : "";
        ui::SuTocco(o, nome, [this, rossa, nome] {
            if (rossa)
                rispostaRossi(nome);
            else
                rispostaAzzurri(nome);
        });
    }
    ui::SuTocco(s.intermezzo ? s.intermezzo->find_child("ProssimaButton") : nullptr, "ProssimaButton",
                [this, rossa] { rossa ? prossimaRossi() : prossimaAzzurri(); });
    ui::SuTocco(s.suggerimento, rossa ? "SuggerimentoRossi" : "SuggerimentoAzzurri",
                [this, rossa] { rossa ? AttivaSuggerimentoRossi() : AttivaSuggerimentoAzzurri(); });
    for (const char* freccia : {"ButtonIndietro", "ButtonAvanti"}) {
        // Comparing through string_view compares the characters, not the pointers.
        const bool indietro = std::string_view(freccia) == "ButtonIndietro";
        ui::SuTocco(s.barraRiepilogo ? s.barraRiepilogo->find_child(freccia) : nullptr, freccia,
                    [this, rossa, indietro] {
                        rossa ? cambiaDomandaRiepilogoRossi(indietro)
                              : cambiaDomandaRiepilogoAzzurri(indietro);
                    });
    }
}

// Finds the objects, offers the help if the set-up chose a level, wires the buttons, reads both
// question lists and starts the intro. The halves accept no answer until the intro sequence has
// set inGioco_.
void GestoreSchedaSfide::start() {
    TrovaOggetti();
    rossi.suggerimentoAttivo = azzurri.suggerimentoAttivo = false;
    // Each team plays on its own half at once: a second finger reaches the other half's controls.
    engine().events().secondary_touches = true;
    const int aiuti = GestoreSchedeDidatticheSfida::aiuti;
    if (aiuti != 0) {
        for (Squadra* s : {&rossi, &azzurri}) {
            MostraSuggerimento(*s);
            MarginePagina(*s, kMargineConAiuto);
        }
    }
    Collega(rossi, true);
    Collega(azzurri, false);
    ui::SuTocco(buttonIndietroVittoria, "buttonIndietroVittoria", [this] {
        Clic();
        esciRiepilogo();
    });
    ui::SuTocco(riepilogo, "riepilogo", [this] {
        Clic();
        mostraRiepilogo();
    });
    ui::SuTocco(tornaAlMenu, "tornaAlMenu", [this] {
        Clic();
        engine().load_scene(kScenaImpostazione);
    });
    engine().set_target_frame_rate(60);

    // No file may have been chosen; the caption is then empty.
    const auto& file = GestoreDisciplineScolasticheSfida::csvSelezionato;
    const std::string nomeFile = file ? file->nome : "";
    if (VideoIntroduzione* v = video ? video->get_in_children<VideoIntroduzione>(true) : nullptr)
        v->ImpostaSorgente(VideoIntroduzione::DellaMateria(GestoreDisciplineScolasticheSfida::materia));
    ui::ScriviTestoSemplice(video ? video->find_child("Didascalia") : nullptr, nomeFile);

    rossi.domande = Domande(GestoreSchedeDidatticheSfida::domandeRossa, "red");
    azzurri.domande = Domande(GestoreSchedeDidatticheSfida::domandeAzzurra, "blue");
    // This count is used for both teams' progress, score and recap, so it must not exceed either
    // list.
    ntotali = static_cast<int>(rossi.domande.size());
    if (azzurri.domande.size() != rossi.domande.size()) {
        // Both lists have the same length from the set-up; should they not, each team plays as many as both
        // have.
        log_warning("SchedaSfida: " + std::to_string(rossi.domande.size()) + " red and " +
                    std::to_string(azzurri.domande.size()) + " blue questions; playing the shorter count");
        // With 10 red and 8 blue questions, for example, both teams play 8.
        ntotali = static_cast<int>(std::min(rossi.domande.size(), azzurri.domande.size()));
    }
    if (ntotali == 0) {
        log_warning("SchedaSfida: no questions to play; back to the set-up");
        engine().load_scene(kScenaImpostazione);
        // Leaving here keeps the intro from starting, and inGioco_ stays false while the scene
        // changes.
        return;
    }
    // The first questions are filled in before the intro and written again after it, once the
    // halves are visible and their boxes have been laid out.
    ScriviDomanda(rossi);
    ScriviDomanda(azzurri);
    start_sequence(AvviaQuestionario(), "AvviaQuestionario");
}

void GestoreSchedaSfide::on_destroy() {
    // The setting belongs to the engine's event system and would otherwise outlive this scene.
    engine().events().secondary_touches = false;
}

// Each team has its own state, and both get the same time step, so neither clock gains on the
// other.
void GestoreSchedaSfide::update(double dt) {
    regole::Avanza(rossi.stato, dt);
    regole::Avanza(azzurri.stato, dt);
    AggiornaRobot();
}

// Makes the robot seem to speak: the samples now being played decide between the two pictures, and
// the sprite is touched only when the choice changes. Once the sound has stopped it returns early
// and leaves the last picture, so AvviaQuestionario puts back the resting one.
void GestoreSchedaSfide::AggiornaRobot() {
    // Both pictures are needed, since index 1 is read below.
    if (!audioSource || !audioSource->is_playing() || !istruzioniImage || robottino.size() < 2)
        return;
    const std::array<float, 512> campioni = audioSource->output_samples();
    const int immagine = regole::RobotParla(campioni) ? 1 : 0;
    if (immagine == immagineRobot_)
        return;
    immagineRobot_ = immagine;
    if (Image* img = istruzioniImage->get<Image>())
        img->sprite = robottino[static_cast<std::size_t>(immagine)];
}

// The intro as a sequence over many frames: the subject's video if there is one, the instructions
// faded in, their spoken version to its end, the fade out, then both halves. Objects that are
// missing skip their step instead of blocking the game.
Task GestoreSchedaSfide::AvviaQuestionario() {
    VideoIntroduzione* v = video ? video->get_in_children<VideoIntroduzione>(true) : nullptr;
    if (v) {
        co_await v->Prepara();
        // A subject video that cannot be prepared is skipped with its waits.
        if (v->HaVideo()) {
            if (Animation* a = v->object()->get<Animation>())
                a->play_forwards("EntrataVideo", 1);
            co_await wait_seconds(kAttesaVideo);
            v->Riproduci();
            co_await wait_seconds(kAttesaVideo);
        }
    }
    OpacityGroup* gruppo = Istruzioni ? Istruzioni->get<OpacityGroup>() : nullptr;
    // The text is written and fitted before the fade makes it visible.
    ScriviRiducendo(TestoFiglio(Istruzioni), file_sfida::Istruzioni(GestoreSchedeDidatticheSfida::istruzioni),
                    44, 28);
    // The clamp makes alpha reach exactly 1, which ends the loop; without an opacity group the
    // loop is skipped.
    while (gruppo && gruppo->alpha < 1) {
        gruppo->alpha = std::min(1.f, gruppo->alpha + kPassoDissolvenza);
        co_await wait_end_of_frame();
    }
    if (audioSource) {
        const auto& file = GestoreDisciplineScolasticheSfida::csvSelezionato;
        // The clip's path follows the class, the subject and the file: order "Primaria", year
        // "III" and subject "Arte" give "Sfide/Primaria/III/Arte/" and the file's name. A value
        // never set leaves its part empty.
        audioSource->clip = "Sfide/" + GestoreDisciplineScolasticheSfida::ordinamento.value_or("") + "/" +
                            GestoreDisciplineScolasticheSfida::anno.value_or("") + "/" +
                            GestoreDisciplineScolasticheSfida::materia + "/" + (file ? file->nome : "");
        audioSource->play();
        // A missing sound leaves the player silent: the wait ends at once.
        co_await wait_until([this] { return !audioSource->is_playing(); });
    }
    // The cached index is reset along with the sprite; otherwise AggiornaRobot would compare
    // against a picture no longer shown.
    immagineRobot_ = 0;
    if (Image* img = istruzioniImage ? istruzioniImage->get<Image>() : nullptr)
        img->sprite = robottino.front();
    while (gruppo && gruppo->alpha > 0) {
        gruppo->alpha = std::max(0.f, gruppo->alpha - kPassoDissolvenza);
        co_await wait_end_of_frame();
    }
    // The source that spoke the instructions becomes the click player. Clic checks for this clip,
    // so a press can never start the speech again.
    if (audioSource)
        audioSource->clip = "Audio/Bottone";
    if (v)
        v->Ferma();
    ui::Mostra(video, false);
    ui::Mostra(Istruzioni, false);
    ui::Mostra(rossi.scenaQuesiti, true);
    ui::Mostra(azzurri.scenaQuesiti, true);
    // The halves have only just been shown; their boxes need sizes before ScriviDomanda can tell
    // whether a text overflows.
    engine().rebuild_layout();
    ScriviDomanda(rossi);
    ScriviDomanda(azzurri);
    // Set last, so answers and help presses are ignored until both halves are ready and the teams
    // start together.
    inGioco_ = true;
}

void GestoreSchedaSfide::Clic() {
    if (audioSource && audioSource->clip == "Audio/Bottone")
        audioSource->play();
}

void GestoreSchedaSfide::MarginePagina(Squadra& s, float basso) {
    if (VerticalLayout* v = s.pagina ? s.pagina->get<VerticalLayout>() : nullptr)
        v->padding.bottom = basso;
}

// The help is offered even when there is no animation: the flag, not the clip, decides whether a
// press counts.
void GestoreSchedaSfide::MostraSuggerimento(Squadra& s) {
    s.suggerimentoAttivo = true;
    if (!s.animazioneSuggerimento)
        return;
    // Hiding leaves the clip's speed at -1, so speed and time are both set again before the
    // entrance plays.
    s.animazioneSuggerimento->set_speed(s.clipSuggerimento, 1);
    s.animazioneSuggerimento->set_time(s.clipSuggerimento, 0);
    s.animazioneSuggerimento->play(s.clipSuggerimento);
}

// The flag is cleared first, so a press on the help while it is leaving has no effect.
void GestoreSchedaSfide::NascondiSuggerimento(Squadra& s) {
    s.suggerimentoAttivo = false;
    if (!s.animazioneSuggerimento)
        return;
    s.animazioneSuggerimento->set_speed(s.clipSuggerimento, -1);
    s.animazioneSuggerimento->play(s.clipSuggerimento);
}

// Writes the question at the team's current index, both in play and in the recap. An index past
// the end leaves the page as it was.
void GestoreSchedaSfide::ScriviDomanda(Squadra& s) {
    const auto i = static_cast<std::size_t>(s.stato.nDomanda);
    if (i >= s.domande.size())
        return;
    const file_sfida::Domanda& d = s.domande[i];
    // The index counts from 0 and the text from 1: index 0 of 10 reads "Domanda 1 di 10".
    ui::ScriviTesto(TestoFiglio(s.progresso),
                    "Domanda " + std::to_string(s.stato.nDomanda + 1) + " di " + std::to_string(ntotali));
    // The layout is brought up to date before fitting, because the size loop measures the boxes.
    if (s.pagina)
        engine().rebuild_layout(s.pagina);
    ScriviRiducendo(TestoFiglio(s.domanda), d.testo, 42, 26);
    const std::array<const std::string*, 4> etichette = {&d.a, &d.b, &d.c, &d.d};
    for (std::size_t k = 0; k < 4; ++k)
        ScriviRiducendo(TestoFiglio(s.opzioni[k]), *etichette[k], 34, 22);
}

// Brings back the options that the help hid; needed before each new question and before the recap.
void GestoreSchedaSfide::MostraOpzioni(Squadra& s) {
    for (Object* o : s.opzioni)
        ui::Mostra(o, true);
}

void GestoreSchedaSfide::rispostaRossi(const std::string& nome) {
    Risposta(rossi, azzurri, nome);
}

void GestoreSchedaSfide::rispostaAzzurri(const std::string& nome) {
    Risposta(azzurri, rossi, nome);
}

// Common path for both teams' answers. Rispondi judges the press and updates the team's state;
// this method only shows the outcome. The other team's state is passed too, because the last
// answer means a wait or the end of the game depending on whether that team has finished.
void GestoreSchedaSfide::Risposta(Squadra& s, Squadra& altra, const std::string& nome) {
    if (!inGioco_ || vittoriaMostrata_)
        return;
    const regole::EsitoRisposta esito =
        regole::Rispondi(s.stato, altra.stato, s.domande, ntotali, nome, engine().clock().frame());
    // A press that does not count returns before the click sound and any change on screen.
    if (esito == regole::EsitoRisposta::Ignorata)
        return;
    Clic();
    // If the help was used, it has already been hidden and its flag cleared, so it is not animated
    // out twice.
    if (GestoreSchedeDidatticheSfida::aiuti != 0 && s.suggerimentoAttivo)
        NascondiSuggerimento(s);
    switch (esito) {
    case regole::EsitoRisposta::Intermezzo:
        // The page gives way to the interlude until the team presses on; Prossima swaps them back.
        ui::Mostra(s.pagina, false);
        ui::Mostra(s.intermezzo, true);
        break;
    case regole::EsitoRisposta::Vittoria:
        ui::Mostra(s.scenaQuesiti, false);
        // The other team finished earlier and has been waiting on its finished panel, which must
        // go before the winner screen shows.
        ui::Mostra(altra.scenaFinito, false);
        mostraScenaVittoria();
        break;
    case regole::EsitoRisposta::Finito:
        // This team is done first: its half is replaced by a panel with its time and score, which
        // stays until the other team's last answer.
        ui::Mostra(s.scenaQuesiti, false);
        ui::ScriviTesto(s.scenaFinito ? s.scenaFinito->find_child("Tempo") : nullptr,
                        SecondsToMinutesSeconds(s.stato.timer));
        ui::ScriviTesto(s.scenaFinito ? s.scenaFinito->find_child("Punteggio") : nullptr,
                        regole::Punteggio(s.stato.corrette, ntotali));
        ui::Mostra(s.scenaFinito, true);
        break;
    case regole::EsitoRisposta::Ignorata:
        break;
    }
}

void GestoreSchedaSfide::prossimaRossi() {
    Prossima(rossi);
}

void GestoreSchedaSfide::prossimaAzzurri() {
    Prossima(azzurri);
}

// Moves to the next question only if the rules accept the step, so a stray press changes nothing.
// The page is shown and its options restored before the new texts are written, because fitting
// them needs the boxes in place.
void GestoreSchedaSfide::Prossima(Squadra& s) {
    if (!regole::Prossima(s.stato))
        return;
    Clic();
    ui::Mostra(s.pagina, true);
    ui::Mostra(s.intermezzo, false);
    MostraOpzioni(s);
    ScriviDomanda(s);
    if (GestoreSchedeDidatticheSfida::aiuti != 0)
        MostraSuggerimento(s);
    // The texts have changed since the layout was last computed in ScriviDomanda, so it is
    // computed once more.
    if (s.pagina)
        engine().rebuild_layout(s.pagina);
}

void GestoreSchedaSfide::AttivaSuggerimentoRossi() {
    AttivaSuggerimento(rossi);
}

void GestoreSchedaSfide::AttivaSuggerimentoAzzurri() {
    AttivaSuggerimento(azzurri);
}

void GestoreSchedaSfide::AttivaSuggerimento(Squadra& s) {
    // One help a question, and only while the question page shows.
    if (!inGioco_ || !s.suggerimentoAttivo || s.stato.inIntermezzo || s.stato.haFinito)
        return;
    Clic();
    // Cleared before anything else happens, so a second press on the same question is refused.
    s.suggerimentoAttivo = false;
    if (s.animazioneSuggerimento) {
        // Starting from the clip's end lets the entrance run backwards in full, even if the help
        // was pressed while still appearing.
        s.animazioneSuggerimento->set_time(s.clipSuggerimento,
                                           s.animazioneSuggerimento->length(s.clipSuggerimento));
        s.animazioneSuggerimento->set_speed(s.clipSuggerimento, -1);
        s.animazioneSuggerimento->play(s.clipSuggerimento);
    }
    const auto i = static_cast<std::size_t>(s.stato.nDomanda);
    if (i >= s.domande.size())
        return;
    std::unique_ptr<RandomGenerator> rng = new_random_generator();
    // The positions index the options directly, from 0 to 3. Level 1 hides one wrong option and
    // level 2 two, leaving the right one and a single wrong one.
    for (int p :
         regole::OpzioniDaNascondere(s.domande[i].corretta, GestoreSchedeDidatticheSfida::aiuti, *rng))
        ui::Mostra(s.opzioni[static_cast<std::size_t>(p)], false);
    if (s.pagina)
        engine().rebuild_layout(s.pagina);
}

// Closes the game: decides the winner, gives the point and fills in both teams' results. The flag
// at the top lets this happen once per scene; without it a second call would give another point,
// and the points outlive the scene.
void GestoreSchedaSfide::mostraScenaVittoria() {
    if (vittoriaMostrata_)
        return;
    vittoriaMostrata_ = true;
    // Only the counts of right answers decide; the times are shown below but take no part.
    const regole::Vincitore v = regole::Vinci(rossi.stato.corrette, azzurri.stato.corrette);
    ui::ScriviTesto(ScenaVittoria ? ScenaVittoria->find_child("Titolo") : nullptr, regole::TitoloVittoria(v));
    Colora(ScenaVittoria, regole::ColoreVittoria(v));
    regole::AssegnaPunto(v, GestoreDisciplineScolasticheSfida::puntirosso,
                         GestoreDisciplineScolasticheSfida::puntiazzurro);
    // From here on the recap bar gives the position instead of the progress line.
    ui::Mostra(rossi.progresso, false);
    ui::Mostra(azzurri.progresso, false);
    // Finds a value by team box and row; a missing step gives null.
    auto valore = [this](const char* squadra, const char* riga) {
        Object* box = ScenaVittoria ? ScenaVittoria->find_child(squadra) : nullptr;
        Object* r = box ? box->find_child(riga) : nullptr;
        return r ? r->find_child("Valore") : nullptr;
    };
    ui::ScriviTesto(valore("SquadraRossa", "Punteggio"), regole::Punteggio(rossi.stato.corrette, ntotali));
    ui::ScriviTesto(valore("SquadraRossa", "Tempo"), SecondsToMinutesSeconds(rossi.stato.timer));
    ui::ScriviTesto(valore("SquadraAzzurra", "Punteggio"),
                    regole::Punteggio(azzurri.stato.corrette, ntotali));
    ui::ScriviTesto(valore("SquadraAzzurra", "Tempo"), SecondsToMinutesSeconds(azzurri.stato.timer));
    ui::Mostra(ScenaVittoria, true);
}

// Reopens both halves as a read-only recap from the first question. It is refused until the winner
// screen has been shown, because it reuses the question index that drives the game.
void GestoreSchedaSfide::mostraRiepilogo() {
    if (!vittoriaMostrata_)
        return;
    inRiepilogo_ = true;
    const regole::Frecce frecce = regole::FrecceIniziali(ntotali);
    for (Squadra* s : {&rossi, &azzurri}) {
        // The help is hidden in the recap, so the page can give back the space kept for it.
        if (GestoreSchedeDidatticheSfida::aiuti != 0)
            MarginePagina(*s, kMargineSenzaAiuto);
        // An option hidden by the help may be the one to mark, so all four must be visible.
        MostraOpzioni(*s);
        ui::Interagibile(ui::FiglioVivo(s->barraRiepilogo, "ButtonAvanti"), frecce.avanti);
        ui::Interagibile(ui::FiglioVivo(s->barraRiepilogo, "ButtonIndietro"), frecce.indietro);
    }
    ui::Mostra(buttonIndietroVittoria, true);
    ui::Mostra(ScenaVittoria, false);
    for (Squadra* s : {&rossi, &azzurri}) {
        ui::Mostra(s->scenaQuesiti, true);
        ui::Mostra(s->pagina, true);
        ui::Mostra(s->intermezzo, false);
        ui::Mostra(s->suggerimento, false);
        // The options only display the result here; they must not take presses.
        for (Object* o : s->opzioni)
            ui::Interagibile(o, false);
        ui::Mostra(s->barraRiepilogo, true);
        ui::ScriviTesto(ui::FiglioVivo(s->barraRiepilogo, "Posizione"), regole::Posizione(0, ntotali));
        // The index goes back to 0 before the question is written and marked, since both steps
        // read it.
        s->stato.nDomanda = 0;
        PulisciSegni(*s);
        ScriviDomanda(*s);
        SegnaRiepilogo(*s);
    }
    engine().rebuild_layout();
}

// Returns the four options to their neutral look: base colour, white label, mark hidden.
// SegnaRiepilogo only adds marks, so this must run before it or those of the previous question
// would remain.
void GestoreSchedaSfide::PulisciSegni(Squadra& s) {
    for (Object* o : s.opzioni) {
        Colora(o, regole::kColoreOpzione);
        if (Text* t = ui::TestoDi(TestoFiglio(o)))
            t->color = Color{1, 1, 1, 1};
        ui::Mostra(ui::Figlio(TestoFiglio(o), 0), false);
    }
}

void GestoreSchedaSfide::SegnaRiepilogo(Squadra& s) {
    const auto i = static_cast<std::size_t>(s.stato.nDomanda);
    if (i >= s.domande.size())
        return;
    // A question with no recorded answer counts as an empty one.
    const std::string risposta = i < s.stato.risposte.size() ? s.stato.risposte[i] : "";
    const regole::Marcatura m = regole::Segna(risposta, s.domande[i].corretta);
    // A negative position means there is no pressed option to colour; likewise for the mark below.
    if (m.premuta >= 0) {
        Object* premuta = s.opzioni[static_cast<std::size_t>(m.premuta)];
        Colora(premuta, m.giusta ? regole::kColoreGiusta : regole::kColoreSbagliata);
        // Dark on the bright green, white on the orange: the label stays readable.
        if (Text* t = m.giusta ? ui::TestoDi(TestoFiglio(premuta)) : nullptr)
            t->color = regole::kColoreOpzione;
    }
    if (m.segno >= 0)
        ui::Mostra(ui::Figlio(TestoFiglio(s.opzioni[static_cast<std::size_t>(m.segno)]), 0), true);
}

void GestoreSchedaSfide::cambiaDomandaRiepilogoRossi(bool indietro) {
    CambiaDomandaRiepilogo(rossi, indietro);
}

void GestoreSchedaSfide::cambiaDomandaRiepilogoAzzurri(bool indietro) {
    CambiaDomandaRiepilogo(azzurri, indietro);
}

// Moves one team's recap by a step; the other half stays on its own question. The rules return the
// new index together with which arrows may still be pressed.
void GestoreSchedaSfide::CambiaDomandaRiepilogo(Squadra& s, bool indietro) {
    if (!inRiepilogo_)
        return;
    Clic();
    const regole::PassoRiepilogo p = regole::NavigaRiepilogo(s.stato.nDomanda, ntotali, indietro);
    ui::Interagibile(ui::FiglioVivo(s.barraRiepilogo, "ButtonAvanti"), p.frecce.avanti);
    ui::Interagibile(ui::FiglioVivo(s.barraRiepilogo, "ButtonIndietro"), p.frecce.indietro);
    // The new index must be stored before the calls below, which read the question and the answer
    // through it.
    s.stato.nDomanda = p.indice;
    ScriviDomanda(s);
    ui::ScriviTesto(ui::FiglioVivo(s.barraRiepilogo, "Posizione"), regole::Posizione(p.indice, ntotali));
    PulisciSegni(s);
    SegnaRiepilogo(s);
    if (s.pagina)
        engine().rebuild_layout(s.pagina);
}

// Goes back to the winner screen without passing through mostraScenaVittoria, so no further point
// is given. The recap can be opened again and then starts from the first question.
void GestoreSchedaSfide::esciRiepilogo() {
    if (!inRiepilogo_)
        return;
    inRiepilogo_ = false;
    for (Squadra* s : {&rossi, &azzurri}) {
        PulisciSegni(*s);
        ui::Mostra(s->scenaQuesiti, false);
    }
    ui::Mostra(ScenaVittoria, true);
    ui::Mostra(buttonIndietroVittoria, false);
}

} // namespace nubio
