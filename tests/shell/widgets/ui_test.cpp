// The screen helpers every controller uses on its layout: a missing piece never crashes a screen, a tap
// bound to a control the layout lacks is reported once with the scene and the control's name.
#include "app_test_support.h"

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "shell/widgets/ui.h"

#include <gtest/gtest.h>

namespace nubio::testing {
namespace {

// Runs the ui helpers on null, on an object without components and on real widgets, then reads the
// outcome back through the matching helper or straight from the component. The tests start a
// ShellHarness in the scene Prova, and most put their widgets on a stretched canvas. The scene
// name matters beyond setup, because the binding test expects it at the front of the logged
// reports. Some checks depend on no frame running between two calls, as with the destroyed tile.
ShellOptions Opzioni() {
    ShellOptions o;
    o.scene_sostitutive = {"Prova"};
    o.prima_scena = "Prova";
    return o;
}

// The search restarts one character after each match, so overlapping matches count too: "aa"
// occurs twice in "aaa". An empty cosa would match at every position and give the text's length
// plus one.
std::size_t Occorrenze(const std::string& testo, const std::string& cosa) {
    std::size_t n = 0;
    for (std::size_t i = testo.find(cosa); i != std::string::npos; i = testo.find(cosa, i + 1))
        ++n;
    return n;
}

TEST(ScreenHelpers, MissingPiecesReadEmptyAndWriteNothing) {
    ShellHarness h(Opzioni());
    // A bare object stands for a layout piece that lacks the component the helper expects.
    Object* nudo = h.engine().create_object("Nudo");
    // The cast is needed because a braced list in a range-for must hold one type, and a bare
    // nullptr is not an Object*.
    for (Object* o : {static_cast<Object*>(nullptr), nudo}) {
        SCOPED_TRACE(o ? "object without components" : "null");
        // The writing calls have nothing to check afterwards: returning without a crash is the
        // result.
        ui::ScriviTesto(o, "x");
        ui::ScriviCampo(o, "x");
        ui::ScegliIndice(o, 2);
        ui::Interagibile(o, false);
        ui::Suona(o);
        ui::TogliTocchi(o);
        EXPECT_EQ(ui::LeggiTesto(o), "");
        EXPECT_EQ(ui::TestoCampo(o), "");
        // 0 is also the index of the first option, so a caller cannot tell a missing dropdown from
        // one left on its first choice.
        EXPECT_EQ(ui::IndiceScelta(o), 0);
        EXPECT_EQ(ui::TestoScelta(o), "");
        EXPECT_FALSE(ui::ÈInteragibile(o));
        EXPECT_EQ(ui::Figlio(o, 0), nullptr);
        EXPECT_EQ(ui::FiglioVivo(o, "x"), nullptr);
    }
    EXPECT_EQ(ui::Figlio(nudo, -1), nullptr);
    // Climbing more levels than there are parents ends in null.
    EXPECT_EQ(ui::Antenato(nudo, 5), nullptr);
    ui::Mostra(nullptr, true);
    EXPECT_FALSE(ui::Mostrato(nullptr));
}

TEST(ScreenHelpers, ReadAndWriteTheWidgetsTheyFind) {
    ShellHarness h(Opzioni());
    Object& canvas = *make_panel(h.engine().scene_root(), "Canvas", RectTransform::stretch());
    Object* etichetta = make_text(canvas, "Etichetta", RectTransform::stretch(), "prima");
    Object* campo = make_input_field(canvas, "Campo", RectTransform::stretch(), "");
    Object* scelta = make_dropdown(canvas, "Scelta", RectTransform::stretch(), {"a", "b", "c"});
    int cambi = 0;
    scelta->get<Dropdown>()->on_value_changed.add([&cambi](int) { ++cambi; });

    ui::ScriviTesto(etichetta, "dopo");
    ui::ScriviCampo(campo, "12");
    // Indexes start at 0, so 2 selects "c", the last option.
    ui::ScegliIndice(scelta, 2);
    EXPECT_EQ(ui::LeggiTesto(etichetta), "dopo");
    EXPECT_EQ(ui::TestoCampo(campo), "12");
    EXPECT_EQ(ui::IndiceScelta(scelta), 2);
    EXPECT_EQ(ui::TestoScelta(scelta), "c");
    EXPECT_EQ(cambi, 1) << "choosing an option runs the dropdown's listeners, as a tap would";

    // Interactable works on every selectable: the steppers switch fields and buttons alike.
    ui::Interagibile(campo, false);
    EXPECT_FALSE(ui::ÈInteragibile(campo));
    ui::Mostra(etichetta, false);
    EXPECT_FALSE(ui::Mostrato(etichetta));
    EXPECT_EQ(ui::Antenato(etichetta, 1), &canvas);
    // Children count in the order they were created. The label hidden just above still holds index
    // 0, so the field stays at 1.
    EXPECT_EQ(ui::Figlio(&canvas, 1), campo);

    // A child destroyed this frame is still there by name until the frame ends; FiglioVivo looks past it.
    Object* vecchio = make_panel(canvas, "Tile", RectTransform::stretch());
    h.engine().destroy(vecchio);
    // No frame may run between the destroy and the lookup below. After one the old tile would be
    // gone, and a plain search by name would pass as well.
    Object* nuovo = make_panel(canvas, "Tile", RectTransform::stretch());
    EXPECT_EQ(ui::FiglioVivo(&canvas, "Tile"), nuovo);
}

TEST(ScreenHelpers, TypedTextsShowExactlyAsWrittenEvenWithTagsInThem) {
    ShellHarness h(Opzioni());
    Object& canvas = *make_panel(h.engine().scene_root(), "Canvas", RectTransform::stretch());
    Object* titolo = make_text(canvas, "Titolo", RectTransform::at({0.5f, 0.5f}, {0, 0}, {1600, 80}), "", 32);
    Object* tile = make_text(canvas, "Tile", RectTransform::at({0.5f, 0.5f}, {0, 0}, {300, 60}), "", 30);
    // A complete tag pair, a closing tag with no opening, an opening tag never closed, and an
    // ampersand next to an entity. Each must come back character for character.
    const std::string nomi[] = {"Luca <b>Rossi</b>", "</color>Ada", "<size=400>Enorme", "Tom & Jerry &lt;3"};
    for (const std::string& nome : nomi) {
        SCOPED_TRACE(nome);
        ui::ScriviTestoSemplice(titolo, nome);
        Text* t = titolo->get<Text>();
        EXPECT_EQ(t->plain_text(), nome);
        // The plain text alone could match while a tag still changed the style, so the runs are
        // checked too: none bold, and all at the 32 the title was created with.
        for (const TextRun& run : t->runs()) {
            EXPECT_FALSE(run.bold);
            EXPECT_EQ(run.size, 32) << "a typed tag cannot blow the text up";
        }
        // A long name on a tile shrinks and ends in "…", still showing its own characters.
        ui::ScriviTestoAdattato(tile, nome + " Bianchi Verdi Neri", 30, 20);
        std::string mostrato = tile->get<Text>()->plain_text();
        // substr counts bytes, which is fine for these plain ASCII names. For "</color>Ada" the
        // tile must start with "</co", so the tag's own characters are visible there too.
        EXPECT_EQ(mostrato.substr(0, 4), nome.substr(0, 4));
        EXPECT_FALSE(tile->get<Text>()->overflowing());
    }
}

TEST(ScreenHelpers, ATapBindsToTheButtonOrIsReportedOnceByName) {
    ShellHarness h(Opzioni());
    Object& canvas = *make_panel(h.engine().scene_root(), "Canvas", RectTransform::stretch());
    Object* bottone =
        make_button(canvas, "Bottone", RectTransform::at({0.5f, 0.5f}, {0, 0}, {200, 80}), "Ok");
    // This object exists but has no Button, and binding to it must fail and be reported just like
    // a null one.
    Object* senza = make_text(canvas, "SoloTesto", RectTransform::stretch(), "");
    int tocchi = 0;
    EXPECT_TRUE(ui::SuTocco(bottone, "Bottone", [&tocchi] { ++tocchi; }));
    // The name is passed separately because a null object has none to give to the report.
    EXPECT_FALSE(ui::SuTocco(nullptr, "bottoneMancante", [&tocchi] { ++tocchi; }));
    EXPECT_FALSE(ui::SuTocco(senza, "SoloTesto", [&tocchi] { ++tocchi; }));

    bottone->get<Button>()->click();
    // All three actions raise the same counter, so 1 also shows that the two refused bindings did
    // not run.
    EXPECT_EQ(tocchi, 1);
    const std::string log = h.log_text();
    EXPECT_EQ(Occorrenze(log, "Prova: control 'bottoneMancante' missing from the layout"), 1u) << log;
    EXPECT_EQ(Occorrenze(log, "Prova: control 'SoloTesto' missing from the layout"), 1u) << log;

    ui::TogliTocchi(bottone);
    // The button can still be clicked after its actions are removed; the click just finds nothing
    // to run.
    bottone->get<Button>()->click();
    EXPECT_EQ(tocchi, 1) << "removed actions no longer run";
}

TEST(ScreenHelpers, TheClickSoundPlaysTheObjectsClip) {
    ShellHarness h(Opzioni());
    Object* bottoni = h.engine().create_object("bottoni");
    bottoni->add<AudioSource>()->clip = "Audio/Click";
    ui::Suona(bottoni);
    // No frame runs after Suona, so the clip must be registered as played within the call itself.
    EXPECT_TRUE(h.app().audio().has_played("Audio/Click"));
}

} // namespace
} // namespace nubio::testing
