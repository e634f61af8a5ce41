// Hangman's run: the staged start, the keys, lives and hints, the steps between words and the final
// animation, after which the scene is back on the settings panel and the run is posted.

#include "grammar/impiccato/gestore_impiccato.h"

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "grammar/estrazione.h"
#include "shell/esercizio/invio_risultati.h"
#include "shell/esercizio/tastiera.h"
#include "shell/sessione/sessione.h"
#include "shell/widgets/comando_nascosto.h"
#include "shell/widgets/ui.h"

#include <algorithm>
#include <charconv>

namespace nubio {

namespace {

// Plays a run from the first word to the start of its posting. ApriScenaImpiccato copies the words
// from the preview list, sizes the logs and reveals the panel in stages; keys and hints then fill
// slots, and wrong keys cost lives. A word that is guessed or lost goes through ProssimaParola,
// which sets up the next one or passes to AnimazioneFinale. indiceParolaAttuale ties word,
// pre-fill count and logs together, and lettereTrovate decides when a word is complete. Input
// stays blocked while a step changes the board, so the step that finishes the change has to
// unblock it.
const Color kColoreLettera = Color::rgb255(18, 53, 91);
// Orange, as the information popup about pre-filled letters tells the user.
const Color kColorePrecompilata = Color::rgb255(255, 146, 3);
// Shared by a wrong key and by the word revealed when the lives run out.
const Color kColoreErrato = Color::rgb255(239, 83, 80);
const Color kBianco{1, 1, 1, 1};

// Accepts the text only if the whole of it is a number: "3" gives 3, while an empty text, "3x" or
// a value too large for int gives 0. Callers rely on this, since 0 hints means none left and 0
// lives ends the word.
int Intero(const std::string& testo) {
    int v = 0;
    const char* fine = testo.data() + testo.size();
    auto [ptr, ec] = std::from_chars(testo.data(), fine, v);
    return testo.empty() || ec != std::errc() || ptr != fine ? 0 : v;
}

Text* TestoPosto(Object* posto) {
    return ui::TestoDi(posto);
}

} // namespace

// After the last word the index equals the list's size, and the static empty string is returned
// instead of reading past the end. Otherwise the reference points into listaImpiccato and is good
// only until that list changes.
const std::string& GestoreImpiccato::ParolaAttuale() const {
    static const std::string vuota;
    const auto i = static_cast<std::size_t>(indiceParolaAttuale);
    return i < listaImpiccato.size() ? listaImpiccato[i] : vuota;
}

// One clip serves for both appearing and disappearing. An object without the animation or the clip
// is skipped, so the steps of the run go on by their own waits.
void GestoreImpiccato::Clip(Object* o, std::string_view nome, bool avanti) {
    Animation* a = o ? o->get<Animation>() : nullptr;
    if (!a || !a->has_clip(nome))
        return;
    // A reversed clip has to begin at its end; at time 0 with speed -1 it would have nothing left
    // to play.
    a->set_time(nome, avanti ? 0 : a->length(nome));
    a->set_speed(nome, avanti ? 1 : -1);
    a->play(nome);
}

void GestoreImpiccato::ResizeWidhtParola(int lettere) {
    // A length without a defined width leaves the panel and its slots as they were.
    const std::optional<float> larghezza = impiccato::LarghezzaParola(lettere);
    if (!larghezza || !UIParola)
        return;
    // The word's width for its letters, inside a margin all round: no letter touches the panel's sides and
    // the dashes stand clear of its bottom.
    constexpr float kMargineX = 28;
    constexpr float kMargineY = 14;
    constexpr float kAltezza = 100;
    UIParola->rect().size_delta = {*larghezza + 2 * kMargineX, kAltezza + 2 * kMargineY};
    // The slots of the word share the word's width, a little above the middle (the dashes sit low in their
    // line).
    const float passo = *larghezza / static_cast<float>(lettere);
    // Slot i is centred at 28 + passo * (i + 0.5). For a width of 500 and 5 letters passo is 100,
    // so the centres run from 78 to 478 in a panel 556 wide, leaving 28 free on either side. Slots
    // beyond the word are placed too, but PreparaParola keeps them hidden.
    for (int i = 0; i < kPosti; ++i)
        if (Object* posto = parolaMostrata[static_cast<std::size_t>(i)])
            posto->rect() = RectTransform::at(
                {0, 0.5f}, {kMargineX + passo * (static_cast<float>(i) + 0.5f), kMargineY / 2},
                {passo, kAltezza});
}

// The lives left are kept nowhere but in this label, which DecrementaVita parses and rewrites;
// changing its text changes the game.
std::string GestoreImpiccato::TestoVite() const {
    return ui::LeggiTesto(ui::Figlio(UIVite, 1));
}

void GestoreImpiccato::ImmagineVite(std::string_view immagine) {
    if (Object* o = ui::Figlio(UIVite, 0))
        if (Image* i = o->get<Image>())
            i->sprite = std::string(immagine);
}

void GestoreImpiccato::MostraEtichettaVite(bool mostrata) {
    ui::Mostra(ui::Figlio(UIVite, 1), mostrata);
}

void GestoreImpiccato::SuonaBarra() {
    if (Object* fill = ui::Figlio(UIBarraEnergia, 0))
        ui::Suona(fill);
}

// White text goes with the grey and red of used keys; false restores the dark letter colour that
// belongs to a white key.
void GestoreImpiccato::ColoreTasto(Object* tasto, float r, float g, float b, bool testoBianco) {
    if (!tasto)
        return;
    if (Image* i = tasto->get<Image>())
        i->color = Color{r, g, b, 1};
    if (Text* t = ui::TestoDi(tasto->find_child("Text")))
        t->color = testoBianco ? kBianco : kColoreLettera;
}

// Undoes what presses and hints did to the keys, so that each letter can be chosen again for the
// next word.
void GestoreImpiccato::RipristinaTasti() {
    for (Object* tasto : tastiera::Tasti(Tastiera)) {
        ui::Interagibile(tasto, true);
        ColoreTasto(tasto, 1, 1, 1, false);
    }
}

// Slots "_" in the letters' colour and hidden; then the word's slots shown, its pre-filled letters written.
void GestoreImpiccato::PreparaParola() {
    // Covers all the slots, not just those of the new word, because the previous word may have
    // been longer. It has to precede Precompila, whose letters it would otherwise erase.
    for (Object* posto : parolaMostrata) {
        if (Text* t = TestoPosto(posto)) {
            t->text = "_";
            t->color = kColoreLettera;
        }
        ui::Mostra(posto, false);
    }
    Precompila();
    const int n = static_cast<int>(impiccato::Lettere(ParolaAttuale()).size());
    for (int i = 0; i < std::min(n, kPosti); ++i)
        ui::Mostra(parolaMostrata[static_cast<std::size_t>(i)], true);
}

// Expects lettereTrovate to be 0 and riempimentoBody to be sized already. Pre-filled letters count
// as found: a 6-letter word with 2 of them starts at 2 and is complete after 4 more slots.
void GestoreImpiccato::Precompila() {
    const std::vector<std::string> lettere = impiccato::Lettere(ParolaAttuale());
    const int n = static_cast<int>(lettere.size());
    // The run's word i was copied from preview row i, so the word index also serves to fetch the
    // row's pre-fill count.
    for (int posto : impiccato::PostiPrecompilati(n, Riempimento(indiceParolaAttuale), Modo())) {
        if (posto >= kPosti)
            continue;
        const std::string lettera = impiccato::Maiuscole(lettere[static_cast<std::size_t>(posto)]);
        if (Text* t = TestoPosto(parolaMostrata[static_cast<std::size_t>(posto)])) {
            t->text = lettera;
            t->color = kColorePrecompilata;
        }
        ++lettereTrovate;
        riempimentoBody[static_cast<std::size_t>(indiceParolaAttuale)] += lettera;
    }
}

// ---------------------------------------------------------------------------------------------------
// Staged start

Task GestoreImpiccato::ApriScenaImpiccato() {
    Blocca(true);
    inCorsa_ = true;
    // Already limited to the words the list holds, which keeps the indexing of listaSupporto below
    // in range.
    const int n = ParoleDellaCorsa();
    listaImpiccato.clear();
    for (int i = 0; i < n; ++i) {
        // Copied in preview order, which must be kept: pre-fill counts are looked up by the same
        // index.
        listaImpiccato.push_back(listaSupporto[static_cast<std::size_t>(i)].parola);
        Sessione::Diagnostica("Impiccato: word " + std::to_string(i + 1) + ": " + listaImpiccato.back());
    }
    indiceParolaAttuale = 0;
    lettereTrovate = 0;
    paroleCorrette = 0;
    aiutiUtilizzati = 0;
    // The errors setting becomes the lives of a word. With 3, two wrong keys lower the badge to 1
    // and the third loses the word.
    ui::ScriviTesto(ui::Figlio(UIVite, 1), ui::TestoCampo(valoreNumeroDiErrori));
    ui::ScriviTesto(UISuggerimenti ? UISuggerimenti->find("Badge/Numero") : nullptr,
                    ui::TestoCampo(valoreNumeroDiSuggerimenti));
    accuratezzaBody.clear();
    listaTempoReazioneBody.clear();
    // These four logs are written by index with +=, so they need one entry per word before
    // PreparaParola runs. The two cleared above grow by one entry as each word ends.
    tastiSceltiBody.assign(listaImpiccato.size(), "");
    lettereErrateBody.assign(listaImpiccato.size(), "");
    lettereSuggeriteBody.assign(listaImpiccato.size(), "");
    riempimentoBody.assign(listaImpiccato.size(), "");
    PreparaParola();
    // The planet as it stood before any final animation (a clip brings it to the middle of the sky).
    if (Animation* a = Pianeta ? Pianeta->get<Animation>() : nullptr)
        for (const char* nome : {"AnimazioneErrataImpiccato", "AnimazioneCorrettaImpiccato"}) {
            a->stop(nome);
            a->rewind(nome);
            a->sample(nome);
        }
    ui::Mostra(Stelle, true);
    ui::Mostra(Pianeta, true);
    // A previous run may have ended on a lost word, which leaves this label hidden and the badge
    // with another picture.
    MostraEtichettaVite(true);
    ImmagineVite(kVite);
    if (Object* o = ui::Figlio(UIVite, 0))
        if (Image* i = o->get<Image>())
            i->color = kBianco;
    if (Text* t = ui::TestoDi(ui::Figlio(UIVite, 1)))
        t->color = kBianco;
    // This wait and the three of half a second below make up the 3.5 s of the start, with input
    // blocked throughout.
    co_await wait_seconds(2);

    Clip(Tastiera, "ApparizioneTastiera", true);
    ui::Mostra(Tastiera, true);
    co_await wait_seconds(0.5);

    ResizeWidhtParola(static_cast<int>(impiccato::Lettere(ParolaAttuale()).size()));
    for (Object* o : {UIVite, UIBarraEnergia, UISuggerimenti})
        Clip(o, "ApparizioneUI", true);
    // Hints and pre-fill exclude each other: the button appears only when the mode is Nessuna.
    ui::Mostra(UISuggerimenti, Modo() == impiccato::Precompila::Nessuna);
    ui::Mostra(UIVite, true);
    ui::Mostra(UIBarraEnergia, true);
    co_await wait_seconds(0.5);

    Clip(UIParola, "ApparizioneParola", true);
    ui::Mostra(UIParola, true);
    co_await wait_seconds(0.5);

    ui::Mostra(uscita, true);
    Blocca(false);
    // Zeroed only when input opens, so the seconds of the staged start do not count as reaction
    // time.
    tempoReazione = 0;
    tempoReazioneAttivo = true;
}

// ---------------------------------------------------------------------------------------------------
// Keys, lives, hints

void GestoreImpiccato::LetteraScelta(Object* tasto) {
    // Drops taps that arrive outside a run, and those after the last word, when the index has
    // already reached the list's size.
    if (!inCorsa_ || !tasto || indiceParolaAttuale >= static_cast<int>(listaImpiccato.size()))
        return;
    // Keeps a second key out until this one is settled. A letter found unblocks below, a wrong one
    // in DecrementaVita, and the end of a word in ProssimaParola or after the final animation.
    Blocca(true);
    // The same key cannot be spent twice on one word; RipristinaTasti enables it again.
    ui::Interagibile(tasto, false);
    ColoreTasto(tasto, 0.5f, 0.5f, 0.5f, true);
    const std::vector<std::string> premuta =
        impiccato::Lettere(impiccato::Minuscole(tastiera::Etichetta(tasto)));
    const std::string c = premuta.empty() ? std::string() : premuta.front();
    const auto i = static_cast<std::size_t>(indiceParolaAttuale);
    tastiSceltiBody[i] += c;

    const std::vector<std::string> lettere = impiccato::Lettere(ParolaAttuale());
    const int n = static_cast<int>(lettere.size());
    // Only letters in [inizio, fine) can be hit. A letter that occurs solely outside that range is
    // judged wrong even though the word contains it.
    const impiccato::ParteCercata parte = impiccato::Cercata(n, Riempimento(indiceParolaAttuale), Modo());
    bool trovata = false;
    for (int k = parte.inizio; k < parte.fine && !trovata; ++k)
        trovata = lettere[static_cast<std::size_t>(k)] == c;
    if (!trovata) {
        lettereErrateBody[i] += c;
        if (audioErrato)
            audioErrato->play();
        ColoreTasto(tasto, kColoreErrato.r, kColoreErrato.g, kColoreErrato.b, true);
        start_sequence(DecrementaVita(), "Corsa");
        return;
    }
    PlayBottoni();
    // Fills each open slot with the letter: in "casa" without pre-fill, "a" fills slots 1 and 3
    // and takes lettereTrovate from 0 to 2. Testing for "_" keeps a filled slot from being counted
    // twice.
    for (int k = 0; k < std::min(n, kPosti); ++k) {
        Text* t = TestoPosto(parolaMostrata[static_cast<std::size_t>(k)]);
        if (lettere[static_cast<std::size_t>(k)] != c || !t || t->text != "_")
            continue;
        t->text = impiccato::Maiuscole(c);
        ++lettereTrovate;
        if (lettereTrovate >= n) {
            ParolaCompletata();
            return;
        }
    }
    Blocca(false);
}

void GestoreImpiccato::ParolaCompletata() {
    // Adds one word's share to the present fill: with 4 words an empty bar heads for 0.25. The max
    // avoids a division by zero, and update() performs the movement.
    posizione = riempimentoBarra + 1.0f / static_cast<float>(std::max<std::size_t>(1, listaImpiccato.size()));
    SuonaBarra();
    ++paroleCorrette;
    // Each word adds one outcome, true here or false in DecrementaVita, so that the entry's place
    // matches the word's index.
    accuratezzaBody.push_back(true);
    start_sequence(ProssimaParola(), "Corsa");
}

Task GestoreImpiccato::DecrementaVita() {
    const int v = Intero(TestoVite());
    // With 2 on the badge one life remains and play goes on; with 1, or a label that does not
    // parse, the word is lost.
    if (v - 1 > 0) {
        if (Animation* a = UIVite ? UIVite->get<Animation>() : nullptr) {
            a->rewind("AnimazioneVita");
            a->set_speed("AnimazioneVita", 1);
            a->play("AnimazioneVita");
        }
        co_await wait_seconds(0.1);
        ui::ScriviTesto(ui::Figlio(UIVite, 1), std::to_string(v - 1));
        Blocca(false);
        co_return;
    }
    co_await wait_seconds(0.2);
    MostraEtichettaVite(false);
    ImmagineVite(kViteErrata1);
    co_await wait_seconds(0.4);
    ImmagineVite(kViteErrata2);
    const std::vector<std::string> lettere = impiccato::Lettere(ParolaAttuale());
    // Shows the whole word in red, overwriting letters already found or pre-filled, and stops at
    // the last slot if the word is longer.
    for (std::size_t k = 0; k < lettere.size() && k < parolaMostrata.size(); ++k)
        if (Text* t = TestoPosto(parolaMostrata[k])) {
            t->text = impiccato::Maiuscole(lettere[k]);
            t->color = kColoreErrato;
        }
    co_await wait_seconds(1);
    accuratezzaBody.push_back(false);
    // Awaited inside this sequence, so the rest of the change of word still belongs to "Corsa" and
    // stops with it. Input remains blocked until then.
    co_await ProssimaParola();
}

Task GestoreImpiccato::DaiSuggerimento() {
    co_await wait_next_frame();
    Object* numero = UISuggerimenti ? UISuggerimenti->find("Badge/Numero") : nullptr;
    const int rimasti = Intero(ui::LeggiTesto(numero));
    // With no hints left the tap only plays the error sound; nothing has been blocked or disabled
    // yet, so there is nothing to undo.
    if (rimasti <= 0) {
        if (audioErrato)
            audioErrato->play();
        co_return;
    }
    // Checked after the one-frame wait, during which the run may have been left.
    if (!inCorsa_ || indiceParolaAttuale >= static_cast<int>(listaImpiccato.size()))
        co_return;
    if (audioSuggerimento)
        audioSuggerimento->play();
    Blocca(true);
    ui::Interagibile(UISuggerimenti, false);
    ++aiutiUtilizzati;
    ui::ScriviTesto(numero, std::to_string(rimasti - 1));

    const std::vector<std::string> lettere = impiccato::Lettere(ParolaAttuale());
    const int n = std::min(static_cast<int>(lettere.size()), kPosti);
    // An open word always has a slot still showing "_": pre-fill counts stop one letter short.
    std::vector<int> aperti;
    for (int k = 0; k < n; ++k)
        if (Text* t = TestoPosto(parolaMostrata[static_cast<std::size_t>(k)]); t && t->text == "_")
            aperti.push_back(k);
    if (aperti.empty()) {
        Blocca(false);
        co_return;
    }
    // Drawing among the open slots gives each the chance the repeated draw over every slot would.
    const Estrazione estrai = NuovaEstrazioneServizio();
    // The draw's result indexes `aperti`, so its upper bound has to be exclusive. Drawing slots
    // rather than letters favours repeated ones: in a fully open "casa", "a" comes up with 2
    // chances in 4.
    const int posto = aperti[static_cast<std::size_t>(estrai(0, static_cast<int>(aperti.size())))];
    const std::string h = lettere[static_cast<std::size_t>(posto)];
    lettereSuggeriteBody[static_cast<std::size_t>(indiceParolaAttuale)] += h;
    // The hinted letter's key is greyed like a pressed one, since pressing it could no longer fill
    // a slot. The press log is not touched; the letter goes into the hint log instead.
    if (Object* tasto = tastiera::Tasto(Tastiera, h)) {
        ui::Interagibile(tasto, false);
        ColoreTasto(tasto, 0.5f, 0.5f, 0.5f, true);
    }
    for (int k = 0; k < n; ++k) {
        Text* t = TestoPosto(parolaMostrata[static_cast<std::size_t>(k)]);
        if (lettere[static_cast<std::size_t>(k)] == h && t && t->text == "_") {
            t->text = impiccato::Maiuscole(h);
            ++lettereTrovate;
        }
    }
    // When the hint completes the word, input and the hint button stay off on purpose;
    // ProssimaParola turns both on again for the next word.
    if (lettereTrovate >= static_cast<int>(lettere.size())) {
        ParolaCompletata();
        co_return;
    }
    Blocca(false);
    ui::Interagibile(UISuggerimenti, true);
}

// ---------------------------------------------------------------------------------------------------
// Between words, and the end

Task GestoreImpiccato::ProssimaParola() {
    // The clock stops before the first wait, so the pauses between words are not measured.
    tempoReazioneAttivo = false;
    // The cast cuts the fraction off: 2.3456 s is stored as 2345 ms.
    listaTempoReazioneBody.push_back(static_cast<long long>(tempoReazione * 1000));
    tempoReazione = 0;
    co_await wait_seconds(0.5);

    lettereTrovate = 0;
    // Advanced before the test: in a run of 3 words the index goes from 2 to 3 and no word is
    // left. From here on ParolaAttuale and the pre-fill count refer to the new word.
    ++indiceParolaAttuale;
    const bool altra = indiceParolaAttuale < static_cast<int>(listaImpiccato.size());
    Clip(Tastiera, "ApparizioneTastiera", false);
    Clip(UIParola, "ApparizioneParola", false);
    // After the last word the badge stays, because AnimazioneFinale takes it away together with
    // the bar and the hint button.
    if (altra)
        Clip(UIVite, "ApparizioneVita", false);
    co_await wait_seconds(0.6);

    // Done after the wait that lets the keyboard's reversed clip play, so the colours do not jump
    // back while it is leaving.
    RipristinaTasti();
    co_await wait_seconds(0.5);

    if (!altra) {
        co_await AnimazioneFinale();
        co_return;
    }
    ResizeWidhtParola(static_cast<int>(impiccato::Lettere(ParolaAttuale()).size()));
    // Lives are refilled for each word, whereas the hint badge is left alone: its count has to
    // last the whole run.
    ui::ScriviTesto(ui::Figlio(UIVite, 1), ui::TestoCampo(valoreNumeroDiErrori));
    PreparaParola();
    Clip(UIParola, "ApparizioneParola", true);
    Clip(Tastiera, "ApparizioneTastiera", true);
    Object* immagine = ui::Figlio(UIVite, 0);
    // The picture differs from kVite only after a lost word, which also hid the label, so the two
    // are restored together.
    if (immagine && immagine->get<Image>() && immagine->get<Image>()->sprite != kVite) {
        MostraEtichettaVite(true);
        ImmagineVite(kVite);
    }
    Clip(UIVite, "ApparizioneVita", true);
    Blocca(false);
    ui::Interagibile(UISuggerimenti, true);
    tempoReazione = 0;
    tempoReazioneAttivo = true;
}

Task GestoreImpiccato::AnimazioneFinale() {
    if (comandoNascosto)
        comandoNascosto->ResetComandoNascosto();
    // Takes the hidden exit away, so the run cannot be abandoned once its ending has begun.
    ui::Mostra(uscita, false);
    for (Object* o : {UISuggerimenti, UIVite, UIBarraEnergia})
        Clip(o, "ApparizioneUI", false);
    co_await wait_seconds(0.6);

    Clip(Stelle, "AnimazioneStelle", true);
    // An empty or unreadable threshold is passed on as 0.
    const int soglia = Intero(ui::TestoCampo(valoreNumeroDiCutoff));
    const bool vittoria =
        impiccato::Vittoria(paroleCorrette, soglia, static_cast<int>(listaImpiccato.size()));
    Clip(Pianeta, vittoria ? "AnimazioneCorrettaImpiccato" : "AnimazioneErrataImpiccato", true);
    if (auto* suono = Pianeta ? Pianeta->get<AudioSource>() : nullptr)
        suono->play_one_shot(std::string("Audio/Abilità strumentali/Lettura/Impiccato/") +
                             (vittoria ? "Vittoria" : "Sconfitta"));
    co_await wait_seconds(2.5);

    if (vittoria) {
        if (Object* primo = ui::Figlio(Pianeta, 0))
            primo->rect().anchored_position = {0, 9};
        if (Object* secondo = ui::Figlio(Pianeta, 1))
            if (Image* i = secondo->get<Image>())
                i->color = kBianco;
    } else {
        ui::Mostra(ui::Figlio(ui::Figlio(Pianeta, 0), 2), false);
    }
    // The reset goes before the posting so that the results popup finds the settings panel back in
    // place. It keeps the word list, the logs and the counters, which the bodies and the results
    // text still need.
    ResetScena();
    Blocca(false);
    if (invio) {
        // Announces the new run to the poster before starting it; the counters are cleared later,
        // in MostraRisultati, once the text has used them.
        invio->NuovaCorsa();
        invio->Avvia();
    }
}

} // namespace nubio
