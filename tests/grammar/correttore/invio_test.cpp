// The sentence corrector's results headless: a run of four sentences with two errors each posts its record
// and eight details and shows the summary over the filter panel; a failed detail post retried sends only the
// details; a give-up says the results were not saved; a list of sentences is saved with its filters and a
// run on it puts the list's kind of errors into its sentences and posts no list fields.
#include "correttore_fixture.h"

#include "engine/ui/image.h"
#include "grammar/correttore/regole_correttore.h"
#include "shell/platform/json.h"
#include "shell/platform/reachability.h"

namespace nubio::testing {
namespace {

// Works through the whole app with a fake HTTP client: the tests tap through the screens, then
// read back the requests the client recorded. Every test sets its replies after Apri and before
// the run that needs them.
class Invio : public CorrettoreTest {
  protected:
    // Picks requests by a piece of their URL, in the order they were sent. The pieces must tell
    // the posts apart: "/esercizio" finds the record and "/dati/55/new" the details, though both
    // paths begin with "/rua/edu/sentence/". The result holds copies, so it can be kept while
    // further requests go out.
    std::vector<HttpRequest> Richieste(std::string_view parte) {
        std::vector<HttpRequest> v;
        for (const HttpRequest& r : h_->http().requests())
            if (r.url.find(parte) != std::string::npos)
                v.push_back(r);
        return v;
    }
    // Confirms every sentence as it is shown, waiting out the stars.
    void ConfermaTutte() {
        // The number of sentences is not needed here: the loop ends when the run itself leaves
        // ScenaGioco after its last sentence. The wait after it gives the posts time to be
        // answered and the popup time to show.
        while (Attivo("ScenaGioco")) {
            Tocca("buttonConfermaFrase", 2.6);
        }
        h_->advance(0.5);
    }
    void Risposte(long dettagli = 201) {
        // The id in this reply becomes part of the details' URL below. Changing 55 here means
        // changing it in the second rule and in every search for "/dati/55/new".
        h_->http().on(HttpMethod::Post, "/rua/edu/sentence/esercizio",
                      HttpResponse::answer(201, R"({"id":55})"));
        h_->http().on(HttpMethod::Post, "/rua/edu/sentence/dati/55/new",
                      HttpResponse::answer(dettagli, "{}"));
    }
};

TEST_F(Invio, FourSentencesWithTwoErrorsPostTheRecordAndEightDetails) {
    Frasi(FrasiSemplici(4));
    Apri();
    Risposte();
    AFiltri();
    // The dropdown counts from zero, so choice 1 means two errors in a sentence and comes out as
    // "numErrori":"2" in the record.
    Scegli("DropdownNumeroDiErrori", 1);
    Scrivi("numeroDiFrasi/Controlli/Numero", "4");
    AImpostazioni();
    // Choice 1 is "Trova le parole", where a tap on a changed word is enough and no keyboard is
    // needed; the taps below rely on it.
    Scegli("DropdownCompito", 1);
    Inizia();
    h_->advance(0.5);
    // The first sentence found whole, the others confirmed as they are.
    for (int p : std::vector<int>(G()->listaPosizioni[0])) {
        // The loop runs over a copy of the first sentence's positions, so a tap that changes the
        // game's own lists cannot upset the iteration.
        TocaParola(p, 0.3);
    }
    ConfermaTutte();

    const auto record = Richieste("/esercizio");
    ASSERT_EQ(record.size(), 1u);
    // The body is compared as a whole string, so the order of the keys counts too, and the numbers
    // travel as strings.
    EXPECT_EQ(
        record[0].body.value_or(""),
        R"({"userId":"17","contenuto":"Errori fonologici","tipoErrore":"Omissione","compito":"Trova le parole",)"
        R"("quantita":"4","numErrori":"2","grafia":"Stampato minuscolo"})");
    ASSERT_EQ(record[0].headers.size(), 4u);
    EXPECT_EQ(record[0].headers[0].name, "Content-Type");
    EXPECT_EQ(record[0].headers[2].name, "authorization");
    EXPECT_EQ(record[0].headers[2].value, "tok");
    EXPECT_EQ(record[0].headers[3].name, "Idempotency-Key") << "the record's identity for a retry";
    const auto dettagli = Richieste("/dati/55/new");
    // All eight details travel in one request as a JSON array, not in one request each.
    ASSERT_EQ(dettagli.size(), 1u);
    EXPECT_EQ(dettagli[0].headers[0].name, "Content-Type");
    auto righe = json_parse(dettagli[0].body.value_or(""));
    ASSERT_TRUE(righe);
    ASSERT_EQ(righe.value().size(), 8u);
    for (std::size_t k = 0; k < 8; ++k) {
        const Json& d = righe.value()[k];
        // Rows go sentence by sentence, two targets each: row 5 is sentence 5 / 2 = 2 and target 5
        // % 2 = 1, both counted from zero.
        const std::size_t frase = k / 2;
        EXPECT_EQ(d["parolaTarget"], G()->listaParolaTarget[frase][k % 2]);
        // Only sentence 0 had its words tapped, so rows 0 and 1 say "True" and the six rows of the
        // sentences confirmed untouched say "False".
        EXPECT_EQ(d["individuazioneParola"], frase == 0 ? "True" : "False");
        EXPECT_EQ(d["accuratezza"], frase == 0 ? "True" : "False");
        // Onset and reaction time belong to the sentence, so both of its rows repeat the same
        // values.
        EXPECT_EQ(d["onset"], std::to_string(G()->listaOnset[frase]));
        EXPECT_EQ(d["tr"], std::to_string(G()->listaTreazione[frase]));
    }

    EXPECT_TRUE(Attivo("ScenaFiltri"));
    EXPECT_TRUE(Attivo("PopUp"));
    EXPECT_FALSE(Attivo("caricamento"));
    EXPECT_EQ(h_->text("PopUp/Intestazione/Titolo"), "Risultati");
    // The prefix is exactly 20 characters with its line break, which pins the total at 4 and
    // leaves out the mean times, since those depend on the run.
    EXPECT_EQ(h_->text("PopUp/Messaggio").substr(0, 20), "Frasi corrette: 1/4\n");
}

TEST_F(Invio, TheDetailsOfAConfirmedSentenceSayWhatItsStarsSay) {
    // One sentence, one changed word ("mamma," shown "mama,"), worked in the correct task or found in the
    // find task, with a restore in between or not; the confirm's star and the posted detail must agree.
    enum Passo { Tocca_, Digita_, DigitaSbagliato, Annulla, Ripristina };
    // One way of working the sentence before confirming it, with the star and the posted fields
    // that must follow from it.
    struct Caso {
        const char* nome;
        // True picks the find task, where the tap alone yields the right word; false picks the
        // correct task, where a tap only finds the word and the keyboard must supply it.
        bool trova;
        std::vector<Passo> passi;
        bool stella; // orange
        const char* individuazione;
        // Empty both for a word never found and for one found but not typed; individuazione is
        // what tells the two apart.
        const char* prodotta;
        const char* accuratezza;
    };
    // Two rules run through the table: a restore wipes the finding as well as the typing, so the
    // word starts again from nothing, while cancelling the keyboard on a word already typed right
    // keeps the earlier correction.
    const Caso casi[] = {
        {"untouched", false, {}, false, "False", "", "False"},
        {"found, not typed", false, {Tocca_, Annulla}, false, "True", "", "False"},
        {"typed right", false, {Tocca_, Digita_}, true, "True", "mamma,", "True"},
        {"typed wrong", false, {Tocca_, DigitaSbagliato}, false, "True", "mamme,", "False"},
        {"typed right, restored", false, {Tocca_, Digita_, Ripristina}, false, "False", "", "False"},
        {"typed right, restored, found",
         false,
         {Tocca_, Digita_, Ripristina, Tocca_, Annulla},
         false,
         "True",
         "",
         "False"},
        {"typed right, restored, typed right",
         false,
         {Tocca_, Digita_, Ripristina, Tocca_, Digita_},
         true,
         "True",
         "mamma,",
         "True"},
        {"typed right, tapped again",
         false,
         {Tocca_, Digita_, Tocca_, Annulla},
         true,
         "True",
         "mamma,",
         "True"},
        {"found", true, {Tocca_}, true, "True", "mamma,", "True"},
        {"found, restored", true, {Tocca_, Ripristina}, false, "False", "", "False"},
        {"found, restored, found", true, {Tocca_, Ripristina, Tocca_}, true, "True", "mamma,", "True"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // "mamma," is the only word here with a doubled letter, so the doubled-letter error chosen
        // below can fall on no other word and the target is certain.
        Frasi({"Ieri mamma, cucinava la cena"});
        Apri();
        Risposte();
        AFiltri();
        Scegli("DropdownContenuto", 2);
        Scegli("DropdownTipoErrore", 1);
        AImpostazioni();
        Scegli("DropdownCompito", c.trova ? 1 : 0);
        Inizia();
        h_->advance(0.5);
        const auto parola = [this] { return "ScenaMostraFrase/Riga0/Posto1"; };
        ASSERT_EQ(h_->text(std::string(parola()) + "/Text"), "mama,");
        for (Passo p : c.passi) {
            switch (p) {
            case Tocca_:
                Tocca(parola(), 0.8);
                break;
            case Digita_:
            case DigitaSbagliato:
                // The keyboard starts from the bare word "mama", without its comma. Two deletions
                // leave "ma", two m make "mamm", and the last key gives "mamma" or "mamme". The
                // comma is never typed: it comes back when the word is confirmed.
                Tocca("Tastiera/Righe/Riga0/Canc", 0.05);
                Tocca("Tastiera/Righe/Riga0/Canc", 0.05);
                Tocca("Tastiera/Righe/Riga1/m", 0.05);
                Tocca("Tastiera/Righe/Riga1/m", 0.05);
                Tocca(p == Digita_ ? "Tastiera/Righe/Riga0/a" : "Tastiera/Righe/Riga0/e", 0.05);
                Tocca("buttonConfermaParolaDaScrivere", 0.8);
                break;
            case Annulla:
                Tocca("buttonAnnullaParolaDaScrivere", 0.5);
                break;
            case Ripristina:
                Tocca("buttonRipristinaFrase", 0.3);
                break;
            }
        }
        // The wait is short on purpose: the star has to be read while it is still on screen, and
        // the longer wait further down lets the run finish.
        Tocca("buttonConfermaFrase", 0.4);
        Object* stelle = h_->engine().find_any("Stelle");
        ASSERT_TRUE(stelle && stelle->active_self());
        // There is one target, hence one star to look at, and its colour alone says whether the
        // word was corrected.
        EXPECT_EQ(stelle->child(0)->get<Image>()->color == Color::rgb255(0xFF, 0x92, 0x03), c.stella);
        EXPECT_EQ(G()->corretti, c.stella ? 1 : 0);
        h_->advance(2.6);
        h_->wait_for([this] { return Attivo("PopUp"); }, "the results");
        EXPECT_EQ(h_->text("PopUp/Messaggio").substr(0, 20),
                  c.stella ? "Frasi corrette: 1/1\n" : "Frasi corrette: 0/1\n");
        const auto dettagli = Richieste("/dati/55/new");
        // One request per case, so the request log must start afresh with each Apri; requests left
        // from an earlier case would break this count.
        ASSERT_EQ(dettagli.size(), 1u);
        auto righe = json_parse(dettagli[0].body.value_or(""));
        ASSERT_TRUE(righe);
        ASSERT_EQ(righe.value().size(), 1u);
        const Json& d = righe.value()[0];
        EXPECT_EQ(d["parolaTarget"], "mamma,");
        EXPECT_EQ(d["individuazioneParola"], c.individuazione);
        EXPECT_EQ(d["parolaProdotta"], c.prodotta);
        EXPECT_EQ(d["accuratezza"], c.accuratezza);
    }
}

TEST_F(Invio, AFailedDetailPostRetriedSendsOnlyTheDetails) {
    Frasi(FrasiSemplici(2));
    Apri();
    // Risposte is not used here, because it would give the details a fixed answer. Only the record
    // has a reply tied to its URL, which leaves the two queued answers to the details, first the
    // failure and then the success.
    h_->http().on(HttpMethod::Post, "/rua/edu/sentence/esercizio", HttpResponse::answer(201, R"({"id":55})"));
    // The details fail once, then go through.
    h_->http().queue(HttpResponse::answer(500, "{}"));
    h_->http().queue(HttpResponse::answer(201, "{}"));
    AFiltri();
    Scrivi("numeroDiFrasi/Controlli/Numero", "2");
    AImpostazioni();
    Inizia();
    h_->advance(0.5);
    ConfermaTutte();
    ASSERT_TRUE(Attivo("popUpRiprova"));
    // A failure is not retried by itself: the second attempt waits for the button.
    EXPECT_EQ(Richieste("/dati/55/new").size(), 1u);
    Tocca("popUpRiprova/Riprova", 0.5);
    EXPECT_EQ(Richieste("/esercizio").size(), 1u) << "the record is not sent again";
    ASSERT_EQ(Richieste("/dati/55/new").size(), 2u);
    // The retry sends the same body again, so the times and results are those of the run and not
    // of the moment of the retry.
    EXPECT_EQ(Richieste("/dati/55/new")[1].body, Richieste("/dati/55/new")[0].body);
    EXPECT_EQ(h_->text("PopUp/Intestazione/Titolo"), "Risultati");
    EXPECT_TRUE(Attivo("PopUp"));
}

// No reply is set for the record, so its post fails and brings up the retry popup. Without a
// record there is no id to address the details to, hence no request to "/dati/" at the end.
TEST_F(Invio, GivingUpSaysTheResultsWereNotSaved) {
    Frasi(FrasiSemplici(1));
    Apri();
    AFiltri();
    AImpostazioni();
    Inizia();
    h_->advance(0.5);
    ConfermaTutte();
    ASSERT_TRUE(Attivo("popUpRiprova"));
    Tocca("popUpRiprova/Contenuto/Esci senza salvare", 0.5);
    EXPECT_EQ(h_->text("PopUp/Messaggio").substr(0, 23), "Risultati non salvati.\n");
    EXPECT_EQ(Richieste("/dati/").size(), 0u);
}

TEST_F(Invio, ASavedListKeepsItsFiltersAndARunOnItPutsTheSameErrorsIntoIt) {
    const std::vector<std::string> frasi = {"Il gatto dorme sul letto", "Il treno parte alle otto",
                                            "La mamma prepara la pappa"};
    Frasi(frasi);
    Apri();
    AFiltri();
    Scegli("DropdownContenuto", 2);
    Scegli("DropdownTipoErrore", 1);
    Tocca("campoLettera/letteraDoppia", 0.2);
    Tocca("PopUpStrutturaSillabicaDoppie/Lettere/T", 0.2);
    // Only the first two sentences hold a doubled t ("gatto", "letto", "otto"); the third has
    // doubled letters too, but they are m and p.
    ASSERT_EQ(Anteprima().size(), 2u);
    h_->http().on(HttpMethod::Post, "/rua-mobile/paziente/17/lista",
                  HttpResponse::answer(201, R"({"Lista":{"id":9}})"));
    Tocca("ButtonSalva", 0.2);
    h_->set_field("PopUpSalvaLista/nomeLista", "Doppie di t");
    Tocca("PopUpSalvaLista/Conferma", 0.3);
    h_->wait_for([this] { return !G()->liste->InCorso(); }, "the save");
    const auto salva = Richieste("/lista");
    ASSERT_EQ(salva.size(), 1u);
    auto corpo = json_parse_object(salva[0].body.value_or(""));
    ASSERT_TRUE(corpo);
    // The field contenuto tells a list of sentences from one of words; the kind of error goes
    // under tipo_contenuto.
    EXPECT_EQ(corpo.value()["contenuto"], "Frasi");
    EXPECT_EQ(corpo.value()["tipo_contenuto"], "Errori fonetici");
    EXPECT_EQ(corpo.value()["tipo_errore"], "Doppie");
    EXPECT_EQ(corpo.value()["lettera_doppia"], "T");
    const std::string elenco = corpo.value()["elenco"];
    EXPECT_NE(elenco.find("gatto\u00a0dorme"), std::string::npos) << "the right sentences, their spaces kept";
    // "gato" would be the word with its error in. The list stores right sentences only, and the
    // errors are put in again at each run.
    EXPECT_EQ(elenco.find("gato"), std::string::npos);

    // The next visit downloads the list and runs it, with the filter panel left on its first choices.
    Json lista = corpo.value();
    // The body just posted, with an id added, is served back as the download, so saving and
    // loading are tested against each other and not against a hand-written list.
    lista["id"] = 9;
    Apertura a;
    a.download = json_dump(Json{{"data", Json::array({lista})}});
    Apri(a);
    Risposte();
    Tocca("contenitoreListe/9", 0.2);
    Tocca("buttonUsaQuestaLista", 0.2);
    EXPECT_TRUE(Attivo("ScenaImpostazioni"));
    EXPECT_EQ(G()->modalità, "Carica");
    Inizia();
    h_->advance(0.5);
    ASSERT_EQ(G()->listaDaMostrare.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        // "Il gatto dorme sul letto" has two words that could take the error, but the list was
        // saved with one error per sentence, so one target is expected.
        EXPECT_EQ(G()->listaParolaTarget[i].size(), 1u);
        EXPECT_NE(G()->listaParolaTarget[i][0].find("tt"), std::string::npos) << "a doubled t undone";
    }
    ConfermaTutte();
    const auto record = Richieste("/esercizio");
    ASSERT_EQ(record.size(), 1u);
    // The filter fields are absent for a saved list, while the number of errors still comes from
    // the list's own settings.
    EXPECT_EQ(record[0].body.value_or(""), R"({"userId":"17","compito":"Correggi le parole","quantita":"2",)"
                                           R"("numErrori":"1","grafia":"Stampato minuscolo"})");
    EXPECT_TRUE(Attivo("ScenaListePaziente")) << "a run on a saved list ends on the saved lists";
}

TEST_F(Invio, AListWhoseSentencesCannotTakeItsErrorsIsRefused) {
    Frasi(FrasiSemplici(3));
    Apertura a;
    // The only sentence has no apostrophe, so the list's "Apostrofo" error has nowhere to go. The
    // run must not start: the screen stays on the lists and a popup gives the reason.
    a.download =
        R"({"data":[{"id":2,"nome":"Apostrofi","contenuto":"Frasi","elenco":"Il\u00a0gatto\u00a0dorme",)"
        R"("tipo_contenuto":"Errori non fonologici","tipo_errore":"Apostrofo","num_errori":"1"}]})";
    Apri(a);
    Tocca("contenitoreListe/2", 0.2);
    Tocca("buttonUsaQuestaLista", 0.2);
    EXPECT_TRUE(Attivo("ScenaListePaziente"));
    EXPECT_TRUE(Attivo("PopUp"));
    EXPECT_EQ(h_->text("PopUp/Messaggio"), std::string(correttore::kListaSenzaErrori));
}

} // namespace
} // namespace nubio::testing
