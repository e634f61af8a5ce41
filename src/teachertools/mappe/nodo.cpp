// A concept-map node: selection, drag, the tools ring, text editing, the palette.

#include "teachertools/mappe/nodo.h"

#include "engine/animation.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/widgets.h"
#include "engine/world/collider.h"
#include "engine/world/sprite.h"
#include "engine/world/world_text.h"
#include "shell/esercizio/area_tocco.h"
#include "shell/widgets/ui.h"
#include "teachertools/mappe/mappe_layout.h"

namespace nubio {

namespace {

// These names both play the clips and tell Pannello which panel it is opening, so they must match
// the clips on the node's Animation.
constexpr std::string_view kClipStrumenti = "ApparizioneToolsNodo";
constexpr std::string_view kClipTesto = "ApparizioneGestioneModificaTesto";
constexpr std::string_view kClipPalette = "ApparizionePaletteColori";
constexpr const char* kSegnaposto = "Scrivi qui";
const Color kColoreSegnaposto = Color::rgb255(120, 134, 152);

} // namespace

// A touch that ended this frame is still in the list but is not counted: with two touches, one of
// them ended, the result is 1.
std::size_t TocchiPremuti(const Input& in) {
    std::size_t n = 0;
    for (const Touch& t : in.touches())
        if (t.phase != TouchPhase::Ended)
            ++n;
    return n;
}

void Nodo::start() {
    if (!gestoreMappeConcettuali)
        return;
    GestoreMappeConcettuali& g = *gestoreMappeConcettuali;
    limiteSuperioreDrag = mappe::LimiteSuperioreDrag(g.orientamento);
    const bool verticale = g.orientamento == mappe::kVerticale;
    limiteInferioreDrag = verticale ? -1589 : -1080;
    limiteOrizzontaleDrag = verticale ? 1030 : 1545;
    // The body and the highlight take their images from the same style name, the highlight's with
    // a prefix. A new style therefore needs both images in the folder.
    const std::string cartella(mappe::kCartellaImmagini);
    if (Sprite* s = ui::Figlio(object(), 0) ? object()->child(0)->get<Sprite>() : nullptr)
        s->sprite = cartella + g.stileNodo;
    if (Sprite* s = ui::Figlio(object(), 1) ? object()->child(1)->get<Sprite>() : nullptr)
        s->sprite = cartella + "IlluminazioneNodo" + g.stileNodo;

    // A child that is missing, or has no AreaTocco, is left without an action.
    auto collega = [](Object* o, std::function<void()> azione) {
        if (AreaTocco* a = o ? o->get<AreaTocco>() : nullptr)
            a->premuto = std::move(azione);
    };
    Object* strumenti = object()->child(3);
    // The lock is tested when the button is pressed, not when it is wired, so a lock set later
    // still holds. The other buttons below do the same.
    collega(ui::Figlio(strumenti, 0), [this] {
        if (!gestoreMappeConcettuali->InterazioneNodiBloccata())
            start_sequence(ModificaTesto(), "ModificaTesto");
    });
    collega(ui::Figlio(strumenti, 1), [this] {
        if (!gestoreMappeConcettuali->InterazioneNodiBloccata())
            ApriPaletteColori();
    });
    Object* palette = object()->child(5);
    // The index is captured by value and doubles as the colour index: the palette's child 2
    // applies ColorePalette(2).
    for (int i = 0; i < 5; ++i)
        collega(ui::Figlio(palette, i), [this, i] {
            if (!gestoreMappeConcettuali->InterazioneNodiBloccata())
                ChiudiPaletteColori(i);
        });
    // Gives a node without text its placeholder from the start.
    MostraTesto();
}

// ---------------------------------------------------------------------------------------------------
// The node's look

void Nodo::ImpostaTesto(std::string testo) {
    // Stores the text as given; cleaning and trimming are left to the input field handlers below.
    testo_ = std::move(testo);
    MostraTesto();
}

// Redraws the text from testo_, dimensione_ and inModifica_, so it has to run after a change to
// any of them. An empty text shows the grey placeholder, except during editing, when it stays
// blank. Line breaks and font size both come from Impagina, which fits the text to the node's
// size.
void Nodo::MostraTesto() {
    Object* o = object() ? object()->child(2) : nullptr;
    WorldText* t = o ? o->get<WorldText>() : nullptr;
    if (!t)
        return;
    const bool vuoto = testo_.empty() && !inModifica_;
    const mappe::TestoImpaginato impaginato = mappe::Impagina(vuoto ? kSegnaposto : testo_, dimensione_);
    t->text = impaginato.righe;
    t->font_size = impaginato.dimensione;
    t->color = vuoto ? kColoreSegnaposto : kDarkBlue;
}

// A node without a body sprite reports white.
Color Nodo::Colore() const {
    const Sprite* s = object()->child(0) ? object()->child(0)->get<Sprite>() : nullptr;
    return s ? s->color : Color{1, 1, 1, 1};
}

void Nodo::ImpostaColore(Color colore) {
    if (Sprite* s = object()->child(0) ? object()->child(0)->get<Sprite>() : nullptr)
        s->color = colore;
}

// The size is stored first because MostraTesto wraps the text against dimensione_.
void Nodo::ImpostaDimensione(Vec2 dimensione) {
    dimensione_ = dimensione;
    mappe_layout::DisponiNodo(*object(), dimensione.x, dimensione.y);
    MostraTesto();
}

void Nodo::Illumina(bool acceso) {
    if (Object* luce = object()->child(1))
        luce->set_active(acceso);
}

// The highlight object's own active state is the record; there is no separate flag to keep in
// step.
bool Nodo::Illuminato() const {
    const Object* luce = object()->child(1);
    return luce && luce->active_self();
}

mappe::Rettangolo Nodo::Rettangolo() const {
    return {object()->transform().position, dimensione_};
}

// The selection lives in the screen, not in the node, so at most one node can be selected and
// choosing another makes this false at once.
bool Nodo::Selezionato() const {
    return gestoreMappeConcettuali && gestoreMappeConcettuali->ElementoSelezionato == object();
}

// Uses the screen without a null check; the pointer handlers test it before calling.
Vec2 Nodo::PuntatoreFoglio() const {
    return gestoreMappeConcettuali->PuntoFoglio(engine().input().pointer_position());
}

// ---------------------------------------------------------------------------------------------------
// Pointer reactions

void Nodo::on_pointer_press() {
    GestoreMappeConcettuali* g = gestoreMappeConcettuali;
    if (!g || g->InterazioneNodiBloccata())
        return;
    g->Clic();
    // A snapshot taken at the press: the drag and the release update these links without asking
    // for them again.
    ListaCollegamentiAssociati = g->CollegamentiDi(object());
    const Vec2 p = engine().input().pointer_position();
    // In these modes the press selects nothing. It records where the pointer went down, and the
    // release acts if the pointer is still within kSogliaTocco of that point, so a longer slide is
    // not a tap.
    if (g->modalitàCreaCollegamento() || g->modalitàEliminaNodo() || g->modalitàEliminaCollegamento() ||
        g->modalitàModificaTestoCollegamento()) {
        offsetTools = p;
        return;
    }
    if (g->modalitàCreaNodo() || !g->CheckButtonClick(p) || !g->InputAttivo())
        return;
    g->panCameraAttivo = false;
    Illumina(true);
    trascina = true;
    // Comes before posizioneZ is read below, so the node takes the new depth.
    g->DecreasePosizione();
    // The previous node must be deselected before ElementoSelezionato is overwritten, or its panel
    // and highlight would stay on with nothing pointing to it.
    if (g->ElementoSelezionato && g->ElementoSelezionato != object())
        if (Nodo* altro = g->ElementoSelezionato->get<Nodo>())
            altro->DeselezionaNodo();
    tempoAttesaTools = 0;
    object()->set_as_last_sibling();
    object()->transform().position.z = static_cast<float>(g->posizioneZ);
    g->ElementoSelezionato = object();
    // Keeps the grabbed point under the pointer instead of making the corner jump to it. With the
    // node at (100, 50) and the pointer at (130, 20) the offset is (-30, 30); moving the pointer
    // to (200, 0) asks for (170, 30).
    const Vec2 sotto = PuntatoreFoglio();
    const Vec3 pos = object()->transform().position;
    offset = {pos.x - sotto.x, pos.y - sotto.y, pos.z};
}

void Nodo::on_pointer_drag() {
    GestoreMappeConcettuali* g = gestoreMappeConcettuali;
    if (!g || g->InterazioneNodiBloccata())
        return;
    const Input& in = engine().input();
    const std::size_t tocchi = TocchiPremuti(in);
    if (tocchi <= 1 && Selezionato() && trascina) {
        // Over a menu the node stops where it is but stays grabbed, and follows again once the
        // pointer leaves the menu.
        if (g->SuMenu(in.pointer_position()))
            return;
        // The node moves at once, but its open panel closes only after more than 0.3 seconds of
        // dragging, so a slightly shaky tap does not close it. Clearing the flag lets the release
        // open the tools again.
        tempoAttesaTools += static_cast<float>(engine().clock().delta());
        if (tempoAttesaTools > 0.3f) {
            if (animazioneToolsAttivo) {
                ChiudiPannello(kClipStrumenti);
                animazioneToolsAttivo = false;
            } else if (animazionePaletteColoriAttivo) {
                ChiudiPannello(kClipPalette);
                animazionePaletteColoriAttivo = false;
            } else if (animazioneGestioneModificaTestoAttivo) {
                ChiudiPannello(kClipTesto);
                animazioneGestioneModificaTestoAttivo = false;
            }
        }
        const Vec2 sotto = PuntatoreFoglio();
        const float z = object()->transform().position.z;
        object()->transform().position =
            mappe::PosizioneTrascinata({sotto.x + offset.x, sotto.y + offset.y, z}, limiteSuperioreDrag);
        g->AggiornaPosizioneCollegamenti(ListaCollegamentiAssociati);
    } else if (tocchi == 2) {
        tempoAttesaTools = 0;
        g->AttivaPan();
        g->AggiornaPosizioneCollegamenti(ListaCollegamentiAssociati);
    }
}

void Nodo::on_pointer_release() {
    GestoreMappeConcettuali* g = gestoreMappeConcettuali;
    if (!g || g->InterazioneNodiBloccata())
        return;
    g->Clic();
    const Vec2 r = engine().input().pointer_position();
    const bool vicino = (r - offsetTools).length() < mappe::kSogliaTocco;
    const bool suMenu = g->SuMenu(r);
    const bool modalitàCollegamento = g->modalitàCreaCollegamento() || g->modalitàEliminaCollegamento() ||
                                      g->modalitàModificaTestoCollegamento();
    if (g->modalitàEliminaNodo() && !g->annullaTools && !suMenu) {
        if (vicino) {
            // Started on the screen rather than on this node, because the sequence removes the
            // node.
            g->start_sequence(g->DestroyNodo(object()), "DestroyNodo");
            return; // its links go with it
        }
    } else if (modalitàCollegamento && !g->annullaTools && !suMenu) {
        if (vicino)
            g->SceltaNodo(object());
    } else if (Selezionato()) {
        tempoAttesaTools = 0;
        g->AttivaPan();
        // With no panel open the tools appear. With the text panel open the field gets the focus
        // back, and an open tools ring or palette is left as it is.
        if (!animazioneToolsAttivo && !animazioneGestioneModificaTestoAttivo &&
            !animazionePaletteColoriAttivo)
            start_sequence(ApparizioneToolsNodo(true), "Pannello");
        else if (animazioneGestioneModificaTestoAttivo)
            if (InputField* f = ui::Campo(g->campoTestoNodo))
                f->focus();
    }
    g->AggiornaPosizioneCollegamenti(ListaCollegamentiAssociati);
}

// ---------------------------------------------------------------------------------------------------
// Panels

bool Nodo::IndietroInCorso(std::string_view clip) const {
    // Closing is the opening clip played at negative speed, so a playing clip with a speed below
    // zero is a panel on its way out.
    auto* a = object()->get<Animation>();
    return a && a->is_playing(clip) && a->speed(clip) < 0;
}

// Plays the opening clip backwards. A clip at time 0 is first moved to its end, so the whole
// closing is seen; one stopped midway closes from there, so at 0.2 of 0.5 seconds it has 0.2 left
// to run. A clip already closing is not restarted. The panel flags are left to the callers.
void Nodo::ChiudiPannello(std::string_view clip) {
    auto* a = object()->get<Animation>();
    if (!a || IndietroInCorso(clip))
        return;
    a->set_speed(clip, -1);
    if (a->time(clip) <= 0)
        a->set_time(clip, a->length(clip));
    a->play(clip);
}

// Shared by the three panels. The view in clip is used after a wait, so it must refer to text that
// outlives the call, as the constants above do. Closing does not touch the flag.
Task Nodo::Pannello(bool apri, std::string_view clip, bool* flag) {
    if (!apri) {
        ChiudiPannello(clip);
        co_return;
    }
    Animation* a = object()->get<Animation>();
    // Lets the previous panel finish closing before the next one plays. Without an Animation the
    // wait ends at once and the check below returns.
    co_await wait_until([a] { return !a || !a->is_playing(); });
    if (clip == kClipStrumenti) {
        animazioneGestioneModificaTestoAttivo = false;
        animazionePaletteColoriAttivo = false;
    } else {
        animazioneToolsAttivo = false;
    }
    // The selection may have moved to another element during the wait; a node no longer selected
    // must not open a panel.
    if (!Selezionato() || !a)
        co_return;
    *flag = true;
    a->play_forwards(clip);
    if (clip == kClipTesto) {
        inModifica_ = true; // the placeholder goes while the text is typed
        MostraTesto();
    }
}

Task Nodo::ApparizioneToolsNodo(bool apri) {
    co_await Pannello(apri, kClipStrumenti, &animazioneToolsAttivo);
}

Task Nodo::ApparizioneGestioneModificaTesto(bool apri) {
    co_await Pannello(apri, kClipTesto, &animazioneGestioneModificaTestoAttivo);
}

Task Nodo::ApparizionePaletteColori(bool apri) {
    co_await Pannello(apri, kClipPalette, &animazionePaletteColoriAttivo);
}

// Closes at most one panel, the first that is open and not already closing. ElementoSelezionato is
// not changed here, so the caller has to update it.
void Nodo::DeselezionaNodo() {
    const std::pair<std::string_view, bool*> pannelli[] = {
        {kClipStrumenti, &animazioneToolsAttivo},
        {kClipTesto, &animazioneGestioneModificaTestoAttivo},
        {kClipPalette, &animazionePaletteColoriAttivo}};
    for (auto [clip, flag] : pannelli)
        if (*flag && !IndietroInCorso(clip)) {
            ChiudiPannello(clip);
            *flag = false;
            break;
        }
    Illumina(false);
    trascina = false;
    MostraTesto();
}

// ---------------------------------------------------------------------------------------------------
// Text and colour

Task Nodo::ModificaTesto() {
    GestoreMappeConcettuali* g = gestoreMappeConcettuali;
    g->Clic();
    // Kept for AnnullaModificaTesto, because typing changes testo_ directly.
    ultimoTesto = testo_;
    // Filled without notification, so loading the text does not come back as if the user had typed
    // it.
    if (InputField* f = ui::Campo(g->campoTestoNodo))
        f->set_text_without_notify(testo_);
    ChiudiPannello(kClipStrumenti);
    co_await ApparizioneGestioneModificaTesto(true);
    co_await wait_seconds(0.1);
    // Checked again after the waits: the node may have been deselected or the panel closed, and
    // the shared field must not take the focus then.
    if (animazioneGestioneModificaTestoAttivo && Selezionato())
        if (InputField* f = ui::Campo(g->campoTestoNodo))
            f->focus();
}

// There is no text to copy: OnValueChangedInputField has already applied each change to the node.
void Nodo::ConfermaModificaTesto() {
    gestoreMappeConcettuali->Clic();
    if (InputField* f = ui::Campo(gestoreMappeConcettuali->campoTestoNodo))
        f->unfocus();
    start_sequence(ChiudiGestioneModificaTesto(), "Pannello");
}

void Nodo::AnnullaModificaTesto() {
    gestoreMappeConcettuali->Clic();
    // Restored before the field loses focus, so that end-of-edit work done later trims the old
    // text and not the cancelled one.
    ImpostaTesto(ultimoTesto);
    if (InputField* f = ui::Campo(gestoreMappeConcettuali->campoTestoNodo)) {
        f->set_text_without_notify(ultimoTesto);
        f->unfocus();
    }
    start_sequence(ChiudiGestioneModificaTesto(), "Pannello");
}

// The tools are requested right after the text panel starts closing; Pannello holds them back
// until that clip has finished.
Task Nodo::ChiudiGestioneModificaTesto() {
    co_await wait_end_of_frame();
    if (InputField* f = ui::Campo(gestoreMappeConcettuali->campoTestoNodo); f && f->focused())
        f->unfocus();
    ChiudiPannello(kClipTesto);
    co_await ApparizioneToolsNodo(true);
}

void Nodo::OnValueChangedInputField(const std::string& testo) {
    const std::string pulito = mappe::TestoDigitato(testo);
    // The field is corrected only when cleaning changed something, and without notification, so
    // the correction does not call this handler again.
    if (pulito != testo)
        if (InputField* f = ui::Campo(gestoreMappeConcettuali->campoTestoNodo))
            f->set_text_without_notify(pulito);
    ImpostaTesto(pulito);
}

Task Nodo::OnEndEditInputField() {
    co_await wait_end_of_frame();
    // Must precede ImpostaTesto, which redraws: with the flag still set, a text left empty would
    // show blank instead of the placeholder. The field then receives the trimmed text, so that
    // both agree.
    inModifica_ = false;
    ImpostaTesto(mappe::Rifinito(testo_));
    if (InputField* f = ui::Campo(gestoreMappeConcettuali->campoTestoNodo))
        f->set_text_without_notify(testo_);
}

void Nodo::ApriPaletteColori() {
    gestoreMappeConcettuali->Clic();
    ChiudiPannello(kClipStrumenti);
    start_sequence(ApparizionePaletteColori(true), "Pannello");
}

// Applies the colour at once, then swaps the palette for the tools. The palette's flag is cleared
// in Pannello when the tools are opened.
void Nodo::ChiudiPaletteColori(int indice) {
    gestoreMappeConcettuali->Clic();
    ImpostaColore(mappe::ColorePalette(indice));
    ChiudiPannello(kClipPalette);
    start_sequence(ApparizioneToolsNodo(true), "Pannello");
}

} // namespace nubio
