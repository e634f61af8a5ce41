// The tachistoscope's settings and style panels: typed and stepped times with their bounds, the metronome
// label, what the presentation mode changes, the two live previews on the fake clock with the hand pictures
// and the metronome's tick, the information popup and the style preview.
#include "tachistoscopio_fixture.h"

#include "engine/animation.h"
#include "shell/widgets/ui.h"

namespace nubio::testing {
namespace {

class Impostazioni : public TachistoscopioTest {
  protected:
    void SetUp() override {
        TachistoscopioTest::SetUp();
        ApriT();
        AlleImpostazioni();
        ASSERT_TRUE(Attivo("ScenaImpostazioni"));
    }
    bool Più(const std::string& riga) { return Premibile(Trova(riga + "/Più")); }
    bool Meno(const std::string& riga) { return Premibile(Trova(riga + "/Meno")); }
    std::string Metronomo() { return Testo("rigaMetronomo/Etichetta"); }
    int Clic() {
        int n = 0;
        for (const auto& p : h_->app().audio().played())
            n += p.clip == "Audio/Tachistoscopio/Metronomo";
        return n;
    }
};

// A typed value is checked when its editing ends: clamped to the row's bounds, the button that would leave
// the range disabled, an empty field given the row's lowest value.
TEST_F(Impostazioni, ValoriDigitati) {
    struct Caso {
        const char* riga;
        const char* digitato;
        const char* atteso;
        bool più, meno;
    } casi[] = {
        {"campoTempo", "50", "100", true, false},
        {"campoTempo", "20000", "12000", false, true},
        {"campoTempo", "12000", "12000", false, true},
        {"campoTempo", "100", "100", true, false},
        {"campoTempo", "-5", "100", true, false},
        {"campoTempo", "", "100", true, false},
        {"campoTempo", "750", "750", true, true},
        {"campoIntertempo", "", "0", true, false},
        {"campoIntertempo", "0", "0", true, false},
        {"campoIntertempo", "99999", "12000", false, true},
        {"campoTempoManuale", "", "100", true, false},
        {"campoTempoManuale", "30", "100", true, false},
        {"campoTempoManuale", "13000", "12000", false, true},
    };
    Scegli("DropdownModalitàPresentazione", 1);
    Scegli("DropdownTempoManuale", 1);
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.riga) + " \"" + c.digitato + "\"");
        const bool manuale = std::string(c.riga) == "campoTempoManuale";
        if (manuale != (ui::IndiceScelta(Trova("DropdownModalitàPresentazione")) == 1))
            Scegli("DropdownModalitàPresentazione", manuale ? 1 : 0);
        Digita(c.riga, "1000");
        Digita(c.riga, c.digitato);
        EXPECT_EQ(Testo(CampoTempo(c.riga)), c.atteso);
        EXPECT_EQ(Più(c.riga), c.più);
        EXPECT_EQ(Meno(c.riga), c.meno);
    }
    // What the run reads follows the fields.
    Scegli("DropdownModalitàPresentazione", 0);
    Digita("campoTempo", "750");
    Digita("campoIntertempo", "250");
    Scegli("DropdownModalitàPresentazione", 1);
    Digita("campoTempoManuale", "1800");
    EXPECT_EQ(T()->tempo, 750);
    EXPECT_EQ(T()->intertempo, 250);
    EXPECT_EQ(T()->tempoManuale, 1800);
}

// A tap steps by 100 when the finger lifts; a hold steps by 500 each half second and stops at a bound, whose
// release adds nothing.
TEST_F(Impostazioni, TocchiETenute) {
    struct Caso {
        const char* riga;
        const char* partenza;
        const char* bottone;
        double tenuta; // 0: a tap
        const char* atteso;
        bool più, meno;
    } casi[] = {
        {"campoTempo", "11950", "Più", 0, "12000", false, true},
        {"campoTempo", "150", "Meno", 0, "100", true, false},
        {"campoTempo", "100", "Più", 0, "200", true, true},
        {"campoTempo", "1000", "Più", 1.2, "2000", true, true},
        {"campoTempo", "11000", "Più", 3.0, "12000", false, true},
        {"campoIntertempo", "300", "Meno", 0, "200", true, true},
        {"campoIntertempo", "1300", "Meno", 2.0, "0", true, false},
        {"campoTempoManuale", "1000", "Meno", 0.6, "500", true, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.riga) + " " + c.partenza + " " + c.bottone);
        const bool manuale = std::string(c.riga) == "campoTempoManuale";
        Scegli("DropdownModalitàPresentazione", manuale ? 1 : 0);
        if (manuale)
            Scegli("DropdownTempoManuale", 1);
        Digita(c.riga, c.partenza);
        const std::string bottone = std::string(c.riga) + "/" + c.bottone;
        if (c.tenuta > 0)
            h_->hold(bottone, c.tenuta);
        else
            h_->tap(bottone);
        h_->frames(2);
        EXPECT_EQ(Testo(CampoTempo(c.riga)), c.atteso);
        EXPECT_EQ(Più(c.riga), c.più);
        EXPECT_EQ(Meno(c.riga), c.meno);
    }
}

TEST_F(Impostazioni, EtichettaDelMetronomo) {
    EXPECT_EQ(Metronomo(), "Metronomo: -");
    Scegli("DropdownMetronomo", 1);
    EXPECT_EQ(Metronomo(), "Metronomo:  <color=#FF9203>40BPM</color>") << "1000 + 500 ms";
    Digita("campoTempo", "960");
    Digita("campoIntertempo", "0");
    EXPECT_EQ(Metronomo(), "Metronomo:  <color=#FF9203>62BPM</color>") << "62.5 goes to the even 62";
    Scegli("DropdownPrestimolo", 1);
    EXPECT_EQ(Metronomo(), "Metronomo:  <color=#FF9203>41BPM</color>") << "60000 / 1460";
    h_->tap("campoTempo/Più");
    h_->frames(2);
    EXPECT_EQ(T()->ritmoMetronomo, 38) << "a step refreshes it: 60000 / 1560";
    Scegli("DropdownMetronomo", 0);
    EXPECT_EQ(Metronomo(), "Metronomo: -");
}

// Manual presentation turns verification and the metronome off and shows its own rows; coming back shows the
// traditional rows and leaves both off.
TEST_F(Impostazioni, CambioDiModalità) {
    auto righe = [this] {
        std::vector<bool> v;
        Object* lista = Trova("listaImpostazioni");
        for (std::size_t i = 0; i < lista->child_count(); ++i)
            v.push_back(lista->child(i)->active_self());
        return v;
    };
    EXPECT_EQ(righe(), (std::vector<bool>{true, true, true, true, true, true, true, false}));
    Scegli("campoModalitàVerifica", 1);
    Scegli("DropdownMetronomo", 1);
    Scegli("DropdownModalitàPresentazione", 1);
    EXPECT_EQ(righe(), (std::vector<bool>{true, false, false, false, false, true, true, true}));
    EXPECT_EQ(ui::IndiceScelta(Trova("campoModalitàVerifica")), 0);
    EXPECT_EQ(ui::IndiceScelta(Trova("DropdownMetronomo")), 0);
    EXPECT_EQ(Metronomo(), "Metronomo: -");
    EXPECT_FALSE(Attivo("campoTempoManuale")) << "the field shows only with the timed clear";
    Scegli("DropdownTempoManuale", 1);
    EXPECT_TRUE(Attivo("campoTempoManuale"));
    Scegli("DropdownTempoManuale", 0);
    EXPECT_FALSE(Attivo("campoTempoManuale"));
    Scegli("DropdownModalitàPresentazione", 0);
    EXPECT_EQ(righe(), (std::vector<bool>{true, true, true, true, true, true, true, false}));
    EXPECT_EQ(ui::IndiceScelta(Trova("campoModalitàVerifica")), 0);
    EXPECT_EQ(ui::IndiceScelta(Trova("DropdownMetronomo")), 0);
}

// The automatic preview on the fake clock: each sample word for the exposure, a blank for the interval (none
// with 0), the mark before each word with the pre-stimulus, a tick per word with the metronome.
TEST_F(Impostazioni, AnteprimaAutomatica) {
    const std::string segnoE = "*<color=#00000000>sempio</color>";
    const std::string segnoP = "*<color=#00000000>rova</color>";
    struct Caso {
        const char* nome;
        const char* tempo;
        const char* intertempo;
        bool prestimolo;
        Linea attesa;
    } casi[] = {
        {"1000 + 500",
         "1000",
         "500",
         false,
         {{"Esempio", 1.0}, {"", 0.5}, {"Prova", 1.0}, {"", 0.5}, {"Esempio", 1}}},
        {"no interval",
         "800",
         "0",
         false,
         {{"Esempio", 0.8}, {"Prova", 0.8}, {"Esempio", 0.8}, {"Prova", 0.8}}},
        {"pre-stimulus",
         "1000",
         "500",
         true,
         {{segnoE, 0.5},
          {"Esempio", 1.0},
          {"", 0.5},
          {segnoP, 0.5},
          {"Prova", 1.0},
          {"", 0.5},
          {segnoE, 0.5}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Scegli("DropdownPrestimolo", c.prestimolo ? 1 : 0);
        Digita("campoIntertempo", c.intertempo);
        // The last change restarts the loop from its first word.
        Digita("campoTempo", c.tempo);
        ConfrontaLinea(Segui([this] { return Anteprima(); }, 5.0), c.attesa);
    }
    Scegli("DropdownPrestimolo", 0);
    Scegli("DropdownMetronomo", 1);
    h_->app().audio().clear();
    Digita("campoTempo", "1000");
    h_->advance(3.1);
    EXPECT_EQ(Clic(), 3) << "Esempio, Prova, Esempio in 3 s";
    EXPECT_TRUE(Attivo("ScenaImpostazioni"));
    // The style panel stops the preview; the label stays as it was.
    Tocca("ButtonAvanti");
    const std::string fermo = Anteprima();
    h_->app().audio().clear();
    h_->advance(3);
    EXPECT_EQ(Anteprima(), fermo);
    EXPECT_EQ(Clic(), 0);
}

// The manual preview: a word stays until the hand has tapped (1 s, then the six pictures of 0.05 s), the
// right hand after "Esempio", the left after "Prova"; with the timed clear the word goes after its time.
TEST_F(Impostazioni, AnteprimaManualeConLeMani) {
    Scegli("DropdownModalitàPresentazione", 1);
    auto mano = [this](const char* nome) {
        Image* img = Trova(nome)->get<Image>();
        return img->color.a > 0 ? img->sprite : std::string("nascosta");
    };
    // From the mode switch: the word for 1 s, then the right hand's pictures.
    ConfrontaLinea(Segui([this] { return Anteprima(); }, 2.7), {{"Esempio", 1.3}, {"Prova", 1.3}});
    Scegli("DropdownModalitàPresentazione", 0);
    EXPECT_EQ(mano("TouchDx"), "nascosta") << "a mode switch hides the hands";
    Scegli("DropdownModalitàPresentazione", 1);
    Linea destra = Segui([&] { return mano("TouchDx"); }, 1.4);
    ConfrontaLinea(destra, {{"nascosta", 1.0},
                            {"Immagini/Mano/1", 0.05},
                            {"Immagini/Mano/2", 0.05},
                            {"Immagini/Mano/3", 0.05},
                            {"Immagini/Mano/4", 0.05},
                            {"Immagini/Mano/5", 0.05},
                            {"Immagini/Mano/6", 0.1}});
    EXPECT_EQ(mano("TouchSx"), "nascosta");
    EXPECT_TRUE(Trova("TouchDx")->get<Animation>()->is_playing("AnimazioneMano"))
        << "after the sixth picture";
    h_->advance(1.5);
    EXPECT_EQ(mano("TouchSx"), "Immagini/Mano/6") << "the left hand after \"Prova\"";
    EXPECT_EQ(mano("TouchDx"), "Immagini/Mano/6") << "a hand stays shown after its tap";

    Scegli("DropdownTempoManuale", 1);
    Scegli("DropdownPrestimolo", 1);
    Digita("campoTempoManuale", "500");
    EXPECT_EQ(mano("TouchDx"), "nascosta") << "a manual-time change hides the hands";
    ConfrontaLinea(Segui([this] { return Anteprima(); }, 3.7), {{"*<color=#00000000>sempio</color>", 0.5},
                                                                {"Esempio", 0.5},
                                                                {"", 1.3},
                                                                {"*<color=#00000000>rova</color>", 0.5},
                                                                {"Prova", 0.5},
                                                                {"", 1.3}});
}

TEST_F(Impostazioni, PopupDelleInformazioni) {
    Tocca("infoModalità", 0.1);
    ASSERT_TRUE(Attivo("PopUp"));
    EXPECT_EQ(Testo("PopUp/Intestazione/Titolo"), "Informazioni");
    EXPECT_EQ(
        Testo("PopUp/Messaggio"),
        "<color=#FF9203>Tradizionale:</color> lo stimolo cambia automaticamente.\n<color=#FF9203>Manuale:"
        "</color> tocca lo schermo per passare al prossimo stimolo\n(o al precedente).");
    EXPECT_TRUE(Velo());
    h_->press_escape();
    h_->advance(0.1);
    EXPECT_FALSE(Attivo("PopUp"));
    EXPECT_TRUE(Attivo("ScenaImpostazioni")) << "Escape closed only the popup";
}

// Each style dropdown changes its part of the preview; the run takes the preview's look, and the progress
// bar is orange only on the first background.
TEST_F(Impostazioni, StileELaSuperficieDellaCorsa) {
    Tocca("ButtonAvanti");
    ASSERT_TRUE(Attivo("ScenaStile"));
    Object* esempio = Trova("AnteprimaStile/Testo");
    struct Caso {
        int grafia, dimensione, testo, sfondo;
        const char* parola;
        float px;
        Color colore, fondo;
    } casi[] = {
        {1, 2, 3, 4, "ESEMPIO", 64, Color::rgb255(0xEF, 0x53, 0x50), Color::rgb255(0x72, 0xA9, 0x8F)},
        // Grey on grey would not show: the text chosen first turns black.
        {2, 1, 2, 2, "esempio", 44, Color{0, 0, 0, 1}, Color{0.5f, 0.5f, 0.5f, 1}},
        {0, 0, 0, 0, "Esempio", 54, Color{0, 0, 0, 1}, Color{1, 1, 1, 1}},
    };
    for (const Caso& c : casi) {
        Scegli("campoGrafia", c.grafia);
        Scegli("campoDimensione", c.dimensione);
        Scegli("campoColoreTesto", c.testo);
        Scegli("campoColoreSfondo", c.sfondo);
        EXPECT_EQ(esempio->get<Text>()->text, c.parola);
        EXPECT_EQ(esempio->get<Text>()->font_size, c.px);
        EXPECT_EQ(esempio->get<Text>()->color, c.colore);
        EXPECT_EQ(Trova("AnteprimaStile")->get<Image>()->color, c.fondo);
    }
    Scegli("campoDimensione", 2);
    Scegli("campoColoreTesto", 1);
    Scegli("campoColoreSfondo", 5);
    Tocca("ButtonAvanti", 0.1);
    ASSERT_TRUE(Attivo("MostraLista"));
    EXPECT_EQ(Trova("MostraLista")->get<Image>()->color, Color::rgb255(0x53, 0x86, 0xE4));
    EXPECT_EQ(Trova("MostraLista/Stimolo")->get<Text>()->color, (Color{1, 1, 1, 1}));
    EXPECT_EQ(Trova("MostraLista/Stimolo")->get<Text>()->font_size, 64);
    EXPECT_EQ(Trova("MostraLista/BarraProgresso")->get<Image>()->color, (Color{1, 1, 1, 1}));

    Apri("Tachistoscopio");
    AlleImpostazioni();
    Inizia();
    h_->advance(0.1);
    EXPECT_EQ(Trova("MostraLista/BarraProgresso")->get<Image>()->color,
              (Color{0.9254902f, 0.4f, 0.10588235f, 1}));
}

TEST_F(Impostazioni, TestoESfondoNonHannoMaiLoStessoColore) {
    Tocca("ButtonAvanti");
    ASSERT_TRUE(Attivo("ScenaStile"));
    struct Caso {
        const char* cosa;
        int testo, sfondo; // chosen in this order ("testo" first when primaTesto)
        bool primaTesto;
        int testoDopo, sfondoDopo;
        const char* avviso;
    } casi[] = {
        {"black text, then a black background: the text turns white", 0, 1, true, 1, 1,
         "Il testo e lo sfondo non possono avere lo stesso colore: il testo è ora «Bianco»."},
        {"a black background, then black text: the background turns white", 0, 1, false, 0, 0,
         "Il testo e lo sfondo non possono avere lo stesso colore: lo sfondo è ora «Bianco»."},
        {"white on white: the background turns black", 1, 0, false, 1, 1,
         "Il testo e lo sfondo non possono avere lo stesso colore: lo sfondo è ora «Nero»."},
        {"red on red: the text turns black", 3, 3, true, 0, 3,
         "Il testo e lo sfondo non possono avere lo stesso colore: il testo è ora «Nero»."},
        {"blue on green: as chosen", 5, 4, true, 5, 4, ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.cosa);
        // From a readable pair that neither choice below repeats.
        Scegli("campoColoreTesto", 2);
        Scegli("campoColoreSfondo", 0);
        h_->advance(3);
        const std::string prima = h_->last_toast();
        if (c.primaTesto) {
            Scegli("campoColoreTesto", c.testo);
            Scegli("campoColoreSfondo", c.sfondo);
        } else {
            Scegli("campoColoreSfondo", c.sfondo);
            Scegli("campoColoreTesto", c.testo);
        }
        EXPECT_EQ(Trova("campoColoreTesto")->get<Dropdown>()->value(), c.testoDopo);
        EXPECT_EQ(Trova("campoColoreSfondo")->get<Dropdown>()->value(), c.sfondoDopo);
        EXPECT_NE(Trova("AnteprimaStile/Testo")->get<Text>()->color,
                  Trova("AnteprimaStile")->get<Image>()->color)
            << "the preview shows the word";
        EXPECT_EQ(h_->last_toast() == prima ? std::string() : h_->last_toast(), c.avviso);
    }
}

} // namespace
} // namespace nubio::testing
