#pragma once

#include "engine/sequence.h"
#include "shell/content/eventi_la_linea_del_tempo.h"
#include "shell/esercizio/gestore_prove.h"
#include "subjects/linea_del_tempo/regole_linea_del_tempo.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {

class AudioSource;
class Card;
class Engine;
class Object;

// The timeline (history): four slots on a line carry the years of the four events chosen on the parameter
// screen, oldest first; the event cards are dealt one at a time in random order and the child drags each
// onto the slot of its year. A card dropped on a wrong slot is moved to its right slot. The hint (once per
// run, offered with the first three cards) excludes a slot of another year. Built on the kit's trial frame:
// one trial per card, nothing timed or posted; the summary "Esercizi corretti: c/4" goes to
// "LaLineaDelTempoParametri". The adult's hidden top-edge button opens `popUpRiprova`, whose give-up leaves
// with the cards played so far.
class GestoreLaLineaDelTempo : public GestoreProve {
  public:
    // The folders of the pictures.
    static constexpr std::string_view kCartella = "Immagini/DisciplineScolastiche/Storia/LaLineaDelTempo/";
    static constexpr std::string_view kCartellaEventi =
        "Immagini/DisciplineScolastiche/Storia/LaLineaDelTempo/Immagini/";
    // The dealing clip.
    static constexpr std::string_view kClipDorso = "Dorso";
    // Seconds: after a card shows, before the end, the wrong-drop marker.
    static constexpr double kDopoCarta = 0.3;
    static constexpr double kPausaFine = 1.0;
    static constexpr double kSegnoErrore = 1.0;
    // A placed card's scale, and the correction's speeds.
    static constexpr float kScalaPosata = 0.86f;
    static constexpr float kVelocità = 30;
    // Where the cards are dealt.
    static inline const Vec2 kMazzo{0, -2.75f};

    // The picture of an event.
    static std::string Immagine(std::string_view id);

    // ---- scene parts, under the exercise's own names (index = position) ----
    std::array<Object*, 4> caselle{};
    std::array<Object*, 4> date{};
    std::array<Object*, 4> cards{};
    std::array<Object*, 4> titoloCard{};
    std::array<Object*, 4> descrizioneCard{};
    std::array<Object*, 4> immagine{};
    Object* dorso = nullptr;
    AudioSource* corretto = nullptr;
    AudioSource* errato = nullptr;

    // ---- state ----
    std::vector<std::string> eventiScelti;
    std::vector<std::string> eventiScelti2;
    bool suggerimentoGiàRichiesto = false;
    // The slots' states (the tags "Untagged", "Respawn", "Finish").
    std::array<linea_del_tempo::Stato, 4> stati{};

    // The slots as the rules see them.
    std::vector<linea_del_tempo::Casella> Caselle() const;
    // The card on show (the last dealt), or null.
    Object* CartaInGioco() const { return inGioco_; }
    // Whether a correction is moving a card.
    bool Spostando() const { return spostando_; }

    // A card released by the child: lands on a free slot nearer than 1 (then judged) or glides back.
    void Rilascio(Card& carta);
    // Judges a card put on a slot.
    void verifica(Object* carta, int casella);

    // Builds the scene: the layout and the controller.
    static void Costruisci(Engine& engine, Object& root);

  protected:
    ConfigurazioneProve Configura() override;
    Status LeggiChiavi(const ParametriLetti& parametri) override;
    void Inizia() override;
    void ApplicaSuggerimento() override;
    void FineRun() override;

  private:
    Task Run();
    Task sposta(Object* carta, int giusta, int sbagliata);
    Task Scala(Object* carta, float verso);
    void Riempi();
    std::vector<const EventiLaLineaDelTempo::Evento*> righe_;
    Object* inGioco_ = nullptr;
    bool spostando_ = false;
};

} // namespace nubio
