// The sentence corrector drawn with the real fonts at 1920 x 1080 and in a small window, on the shipped
// sentences: every set-up panel and popup, a wrapped sentence at each notebook size, the keyboard open on a
// word, the stars after a sentence and the results. No visible text runs out of its box. With
// NUBIO_SCREENSHOT_DIR set each state is written there as a PNG to be looked at.
#include "correttore_fixture.h"

#include "engine/utf8.h"
#include "grammar/correttore/regole_correttore.h"
#include "shell/platform/fake_http_client.h"
#include "shell/platform/unicode.h"

namespace nubio::testing {
namespace {

struct Finestra {
    const char* nome;
    Vec2 schermo;
};

class Schermate : public CorrettoreTest, public ::testing::WithParamInterface<Finestra> {
  protected:
    void Controlla(const std::string& stato) {
        ControllaSchermata(*h_, "correttore_" + std::string(GetParam().nome) + "_" + stato);
    }
    void Chiudi() { Tocca("PopUp/Intestazione/Chiudi", 0.2); }
};

TEST_P(Schermate, PannelliDiImpostazione) {
    FrasiSpedite();
    Apertura a;
    a.disegna = true;
    a.schermo = GetParam().schermo;
    a.download =
        R"({"data":[{"id":4,"nome":"Frasi del lunedì","contenuto":"Frasi",)"
        R"("elenco":"Il\u00a0gatto\u00a0dorme\u00a0sul\u00a0divano. La\u00a0mamma\u00a0prepara\u00a0la\u00a0cena.",)"
        R"("tipo_contenuto":"Errori fonologici","tipo_errore":"Omissione","num_errori":"1"}]})";
    Apri(a);
    Controlla("liste");
    Tocca("contenitoreListe/4", 0.2);
    Controlla("liste_scelta");
    AFiltri();
    Controlla("filtri");
    Scegli("DropdownTipoErrore", 1);
    Scrivi("campoCoppie/lettereDa", "B");
    Scrivi("campoCoppie/lettereA", "D");
    Controlla("filtri_sostituzione");
    Tocca("campoCoppie/infoButton", 0.2);
    Controlla("popup_info");
    Chiudi();
    Scegli("DropdownContenuto", 2);
    Scegli("DropdownTipoErrore", 1);
    Tocca("campoLettera/letteraDoppia", 0.2);
    Controlla("popup_lettere");
    Tocca("PopUpStrutturaSillabicaDoppie/Lettere/L", 0.2);
    Scegli("DropdownNumeroDiErrori", 1);
    Controlla("filtri_doppie");
    Tocca("ButtonSalva", 0.2);
    Controlla("popup_salva");
    Tocca("PopUpSalvaLista/Annulla", 0.2);
    Scegli("DropdownContenuto", 1);
    Scegli("DropdownTipoErrore", 1);
    Scegli("DropdownNumeroDiErrori", 0);
    Scrivi("numeroDiFrasi/Controlli/Numero", "99");
    Controlla("filtri_apostrofo_99");
    AImpostazioni();
    Controlla("impostazioni_apostrofo");
    Tocca("Indietro", 0.2);
    Scegli("DropdownTipoErrore", 0);
    AImpostazioni();
    Controlla("impostazioni");
    Tocca("buttonInfoGesture", 0.2);
    Controlla("popup_gesto");
}

TEST_P(Schermate, Corsa) {
    // Three of the table's longest sentences, so that each notebook size wraps one.
    Frasi({"Abbiamo festeggiato il compleanno del nonno con una grande torta.",
           "Nell’ astuccio di Sara ci sono dodici matite colorate.",
           "La maestra legge una storia ai bambini della classe."});
    Apertura a;
    a.disegna = true;
    a.schermo = GetParam().schermo;
    Apri(a);
    h_->http().on(HttpMethod::Post, "/rua/edu/sentence/esercizio", HttpResponse::answer(201, R"({"id":3})"));
    h_->http().on(HttpMethod::Post, "/rua/edu/sentence/dati/3/new", HttpResponse::answer(201, "{}"));
    AFiltri();
    Scegli("DropdownNumeroDiErrori", 1);
    Scrivi("numeroDiFrasi/Controlli/Numero", "3");
    AImpostazioni();
    for (int dimensione : {1, 0, 2}) {
        Scegli("DropdownDimensione", dimensione);
        Inizia();
        h_->advance(0.5);
        Controlla("corsa_quaderno_" + std::to_string(dimensione));
        Tocca("GestoreSentenceCorrector", 0);
        const Vec2 w = GetParam().schermo;
        ASSERT_TRUE(h_->driver().drag(
            {{w.x * 0.05f, w.y * 0.93f}, {w.x * 0.5f, w.y * 0.93f}, {w.x * 0.91f, w.y * 0.93f}}));
        h_->advance(0.6);
        if (dimensione == 2)
            Controlla("corsa_uscita");
        Tocca("GestoreSentenceCorrector", 0.3);
        AImpostazioni();
    }
    Scegli("DropdownGrafia", 1);
    Inizia();
    h_->advance(0.5);
    const auto& posizioni = G()->listaPosizioni[0];
    TocaParola(posizioni[0], 0.8);
    Controlla("corsa_tastiera");
    // The first changed word retyped right, letter by letter; the second left as it is.
    const std::u32string giusta = utf8_decode(correttore::FormaNuda(G()->listaParolaTarget[0][0]));
    for (int i = 0; i < 18; ++i)
        Tocca("Tastiera/Righe/Riga0/Canc", 0.05);
    for (char32_t c : giusta) {
        const std::string tasto = utf8_encode(lower_text(std::u32string(1, c)));
        for (int r = 0; r < 3; ++r)
            if (h_->engine().find("Tastiera/Righe/Riga" + std::to_string(r) + "/" + tasto))
                Tocca("Tastiera/Righe/Riga" + std::to_string(r) + "/" + tasto, 0.05);
    }
    Controlla("corsa_scrittura");
    Tocca("buttonConfermaParolaDaScrivere", 0.8);
    Controlla("corsa_corretta");
    Tocca("buttonConfermaFrase", 0.4);
    Controlla("corsa_stelle");
    h_->advance(2.5);
    TocaParola(G()->listaPosizioni[1][0], 0.8);
    Tocca("buttonAnnullaParolaDaScrivere", 0.5);
    Tocca("buttonConfermaFrase", 2.8);
    Tocca("buttonConfermaFrase", 3.0);
    Controlla("corsa_risultati");
}

INSTANTIATE_TEST_SUITE_P(Finestre, Schermate,
                         ::testing::Values(Finestra{"1920x1080", {1920, 1080}},
                                           Finestra{"1280x720", {1280, 720}}),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
} // namespace nubio::testing
