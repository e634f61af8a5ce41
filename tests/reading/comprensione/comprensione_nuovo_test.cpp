// "Comprensione": the teacher's own passage from the title to the saved file, its questions, the file
// picker, discarding, and the passage kept across a restart and deleted.
#include "comprensione_fixture.h"

#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "shell/platform/log.h"
#include "shell/sessione/toast.h"

#include <fstream>
#include <sys/stat.h>

namespace nubio::testing {
namespace {

using namespace std::string_literals;
namespace rc = regole_comprensione;

// Works the screen as a teacher would, by tapping and filling fields by name. The helpers build on
// each other: NuovoBrano gets past the title popup, AlleDomandeNuove goes on to the questions, and
// AggiungiDomanda adds one. They let some time pass after a tap before the next step looks at the
// screen.
class ComprensioneNuovo : public ComprensioneTest {
  protected:
    void ApriTitolo() {
        h().tap("nuovoBranoButton");
        h().advance(0.1);
    }
    // From the list to the new-passage panel with this title.
    void NuovoBrano(const std::string& titolo) {
        ApriTitolo();
        h().set_field("campoTitoloNuovoBrano", titolo);
        h().tap("confermaNuovoBrano");
        h().advance(0.2);
    }
    // From the list to the authoring panel.
    void AlleDomandeNuove(const std::string& titolo, const std::string& testo) {
        // Title and text must hold more than blanks; otherwise the screen refuses to move on and
        // the next step would not find its panel.
        NuovoBrano(titolo);
        h().set_field("testoNuovoBrano", testo);
        h().tap("aggiungiDomandeButton");
        h().advance(0.1);
    }
    // Overwrites all five fields, so it can also be used again on a form that stayed open after a
    // refused confirmation.
    void CompilaModulo(const rc::CampiDomanda& c) {
        h().set_field("campoTestoDomanda", c.testo);
        h().set_field("campoRispostaCorretta", c.corretta);
        h().set_field("campoAlternativa1", c.alternativa1);
        h().set_field("campoAlternativa2", c.alternativa2);
        h().set_field("campoAlternativa3", c.alternativa3);
    }
    void Conferma() {
        h().tap("confermaCreaModificaDomandaButton");
        h().advance(0.1);
    }
    void AggiungiDomanda(const rc::CampiDomanda& c) {
        // The button sits in the same list as the questions and can be pushed out of view as they
        // grow, so it is brought into view before the tap.
        MostraNellaLista(h().find("nuovaDomandaButton"));
        h().tap("nuovaDomandaButton");
        h().advance(0.1);
        CompilaModulo(c);
        Conferma();
    }
    // The texts differ within a question and from one number to the next, so a text found on
    // screen points to one question: Campi(4) gives Domanda 4? with the right answer Giusta 4.
    static rc::CampiDomanda Campi(int i) {
        const std::string n = std::to_string(i);
        return {"Domanda " + n + "?", "Giusta " + n, "No " + n, "Neanche " + n, "Mai " + n};
    }
    // The shown slots in list order, by their questions' text.
    std::vector<std::string> SlotMostrati() {
        // Walks the objects on screen and not the records, because the two orders can differ once
        // a freed slot is used again. A slot in use bears the id of its question as its name,
        // which links the two; inactive children are free slots, and the button for a new question
        // is skipped.
        std::vector<std::string> out;
        Object* lista = h().find("contentDomandeDaAggiungere");
        for (std::size_t i = 0; i < lista->child_count(); ++i) {
            Object* s = lista->child(i);
            if (s->active_self() && s->name() != "nuovaDomandaButton")
                for (const auto& d : G()->listaDomandeDaAggiungere)
                    if (d.id == s->name())
                        out.push_back(d.testo);
        }
        return out;
    }
    // Finds the question by its text because the ids are made by the screen. With equal texts the
    // first one is taken.
    void SelezionaSlot(const std::string& testo) {
        for (const auto& d : G()->listaDomandeDaAggiungere)
            if (d.testo == testo) {
                Object* s = h().find(d.id);
                MostraNellaLista(s);
                Tocca(s);
                h().frames(2);
                return;
            }
        // Records a failure but lets the test run on, so the checks after it may fail as well.
        ADD_FAILURE() << "no question " << testo;
    }
    // Discarding and deleting share one popup, so this says yes to whichever question is open.
    void Sì() {
        h().tap("PopUpAnnullaConferma/Sì");
        h().advance(0.1);
    }
    void Salva() {
        h().tap("salvaNuovoBranoButton");
        h().advance(0.2);
    }
    std::filesystem::path File(const std::string& nome, const std::string& byte) {
        auto p = cartella_.path() / nome;
        // Binary mode writes the bytes exactly as given, line ends and zero bytes included, and
        // the unnamed stream closes before the path is handed out.
        std::ofstream(p, std::ios::binary) << byte;
        return p;
    }
};

TEST_F(ComprensioneNuovo, TitleAndTextChecksTrimButKeepWhatWasTyped) {
    Apri();
    // A passage is selected first, so that finding no selection later on shows that it was
    // cleared.
    ScegliVoce(0);
    ApriTitolo();
    EXPECT_TRUE(h().visible("PopUpNuovoBrano"));
    h().set_field("campoTitoloNuovoBrano", "   ");
    h().tap("confermaNuovoBrano");
    h().advance(0.1);
    EXPECT_EQ(h().last_toast(), "Compila il campo titolo");
    EXPECT_TRUE(h().visible("PopUpNuovoBrano")) << "the popup stays";
    // The title is trimmed just for the check: the blanks at its ends are kept, and the b tags
    // must show as typed characters instead of turning the word bold.
    h().set_field("campoTitoloNuovoBrano", "  Il <b>lago</b> ");
    h().tap("confermaNuovoBrano");
    h().advance(0.2);
    EXPECT_FALSE(h().visible("PopUpNuovoBrano"));
    EXPECT_TRUE(h().visible("ScenaNuovoBrano"));
    EXPECT_FALSE(h().visible("titoloComprensione"));
    EXPECT_EQ(h().find("titoloNuovoBrano")->get<Text>()->plain_text(), "  Il <b>lago</b> ");
    EXPECT_EQ(G()->branoSelezionato, nullptr) << "the list's selection is cleared";

    h().set_field("testoNuovoBrano", " \n\t ");
    h().tap("aggiungiDomandeButton");
    h().advance(0.1);
    EXPECT_EQ(h().last_toast(), "Inserisci il testo del brano");
    EXPECT_EQ(h().text("testoNuovoBrano"), "") << "a blank text is emptied";
    // The preview gets the trimmed text while the field keeps its line breaks and blanks, as the
    // way back shows.
    h().set_field("testoNuovoBrano", "\n  C'era una volta un lago.  \n");
    h().tap("aggiungiDomandeButton");
    h().advance(0.1);
    EXPECT_TRUE(h().visible("ScenaAggiungiDomande"));
    EXPECT_EQ(h().find("testoAnteprimaNuovoBrano")->get<Text>()->plain_text(), "C'era una volta un lago.");
    EXPECT_EQ(h().find("titoloAggiungiDomande")->get<Text>()->plain_text(), "  Il <b>lago</b> ");

    // Back to the new passage, back to the list (confirmed), and the title popup opens empty again.
    h().tap("indietroButton");
    h().frames(1);
    EXPECT_TRUE(h().visible("ScenaNuovoBrano")) << "without questions the authoring panel goes at once";
    h().advance(0.1);
    EXPECT_EQ(h().text("testoNuovoBrano"), "\n  C'era una volta un lago.  \n");
    // There is text to lose now, so the screen asks first; at the end of the test, with an empty
    // text, it does not.
    h().tap("indietroButton");
    h().advance(0.1);
    EXPECT_EQ(h().text("PopUpAnnullaConferma/Testo"), "Sei sicuro di voler perdere\ntutti i tuoi progressi?");
    Sì();
    EXPECT_TRUE(h().visible("ScenaListaBrani"));
    EXPECT_TRUE(h().visible("titoloComprensione"));
    ApriTitolo();
    // The popup and the field come back empty, so a discarded draft does not leak into the next
    // passage.
    EXPECT_EQ(h().text("campoTitoloNuovoBrano"), "");
    EXPECT_EQ(h().text("testoNuovoBrano"), "");
    h().tap("PopUpNuovoBrano/annullaNuovoBrano");
    h().advance(0.1);
    EXPECT_FALSE(h().visible("PopUpNuovoBrano"));
    // With an empty text the new-passage panel closes at once.
    NuovoBrano("Vuoto");
    h().tap("indietroButton");
    h().frames(1);
    EXPECT_TRUE(h().visible("ScenaListaBrani"));
}

TEST_F(ComprensioneNuovo, QuestionFormChecksAndEditing) {
    Apri();
    AlleDomandeNuove("Brano", "Testo del brano.");
    h().tap("nuovaDomandaButton");
    h().advance(0.1);
    EXPECT_TRUE(h().visible("ScenaCreaModificaDomanda"));
    EXPECT_FALSE(h().visible("elencoDomande")) << "the form takes the list's place";
    EXPECT_EQ(h().text("titoloScenaCreaModificaDomanda"), "Nuova domanda");
    // One alternative is a single blank, which counts as not filled in: nothing is recorded and
    // the form stays open.
    CompilaModulo({"Chi?", "Io", "Tu", " ", "Lei"});
    Conferma();
    EXPECT_EQ(h().last_toast(), "Per confermare è necessario compilare tutti i campi");
    EXPECT_TRUE(h().visible("ScenaCreaModificaDomanda"));
    // The < and & would be lost or changed if the question were read as markup; the slot must show
    // them as typed.
    CompilaModulo({"Chi <3?", "Io & te", "Tu", "Lui", "Lei"});
    Conferma();
    EXPECT_FALSE(h().visible("ScenaCreaModificaDomanda"));
    ASSERT_EQ(G()->listaDomandeDaAggiungere.size(), 1u);
    const std::string id = G()->listaDomandeDaAggiungere[0].id;
    // Looked up once and checked again after the edit, which must rewrite this slot and not put
    // another in its place.
    Object* slot = h().find(id);
    EXPECT_EQ(slot->child(0)->get<Text>()->plain_text(), "Chi <3?\n • Io & te\n • Tu\n • Lui\n • Lei");

    // Edit: the form is filled from the record; nothing changed, then only the right answer.
    SelezionaSlot("Chi <3?");
    EXPECT_TRUE(h().visible("azioniDomanda"));
    // A selected slot cannot be pressed again until the selection is cleared; the button is
    // switched back on after the edit.
    EXPECT_FALSE(slot->get<Button>()->interactable);
    EXPECT_TRUE(slot->child(0)->child(0)->active_self());
    h().tap("selezionaDomandaDaAggiungere");
    h().advance(0.1);
    EXPECT_EQ(h().text("titoloScenaCreaModificaDomanda"), "Modifica domanda");
    EXPECT_EQ(h().text("campoRispostaCorretta"), "Io & te");
    // Confirming without a change is refused and leaves the form open, so the next field can be
    // set without opening it again.
    Conferma();
    EXPECT_EQ(h().last_toast(), "Nessun campo è stato cambiato");
    h().set_field("campoRispostaCorretta", "Noi");
    Conferma();
    const auto& d = G()->listaDomandeDaAggiungere[0];
    // One field was edited but two members must follow. If a kept the old text while corretta
    // changed, none of the four choices would be the right answer.
    EXPECT_EQ(d.a, "Noi");
    EXPECT_EQ(d.corretta, "Noi");
    EXPECT_EQ(slot->child(0)->get<Text>()->plain_text(), "Chi <3?\n • Noi\n • Tu\n • Lui\n • Lei");
    EXPECT_FALSE(h().visible("azioniDomanda")) << "the selection is cleared";
    EXPECT_TRUE(slot->get<Button>()->interactable);

    // Back from the form returns to the list without writing.
    h().tap("nuovaDomandaButton");
    h().advance(0.1);
    EXPECT_EQ(h().text("campoTestoDomanda"), "") << "a new question starts from an empty form";
    h().tap("indietroButton");
    h().frames(1);
    EXPECT_TRUE(h().visible("elencoDomande"));
    EXPECT_EQ(G()->listaDomandeDaAggiungere.size(), 1u);
}

TEST_F(ComprensioneNuovo, FifteenSlotsFreedByDeletingAndTakenInOrder) {
    Apri();
    AlleDomandeNuove("Brano", "Testo.");
    for (int i = 1; i <= 15; ++i) {
        AggiungiDomanda(Campi(i));
        // The button stays after questions 1 to 14 and goes with the fifteenth, when the last slot
        // is taken.
        EXPECT_EQ(h().find("nuovaDomandaButton")->active_self(), i < 15) << i;
    }
    EXPECT_EQ(SlotMostrati().size(), 15u);
    SelezionaSlot("Domanda 4?");
    h().tap("eliminaDomandaDaAggiungereButton");
    h().advance(0.1);
    EXPECT_EQ(h().text("PopUpAnnullaConferma/Testo"), "Sei sicuro di voler\neliminare questa domanda?");
    h().tap("PopUpAnnullaConferma/No");
    h().advance(0.1);
    EXPECT_EQ(SlotMostrati().size(), 15u) << "no keeps the question";
    // No new selection is needed: answering no leaves the question selected.
    h().tap("eliminaDomandaDaAggiungereButton");
    h().advance(0.1);
    Sì();
    EXPECT_EQ(SlotMostrati().size(), 14u);
    EXPECT_EQ(G()->listaDomandeDaAggiungere.size(), 14u) << "the question goes with its slot";
    EXPECT_TRUE(h().find("nuovaDomandaButton")->active_self());
    // Deleting question 4 freed the slot at index 3, so question 16 appears there, between 3 and
    // 5, although it was created last.
    AggiungiDomanda(Campi(16));
    auto mostrati = SlotMostrati();
    ASSERT_EQ(mostrati.size(), 15u);
    EXPECT_EQ(mostrati[3], "Domanda 16?") << "the first free slot, out of creation order";
    EXPECT_FALSE(h().find("nuovaDomandaButton")->active_self()) << "no slot is left, whichever was the last";

    // Discarding drops every question and frees every slot.
    h().tap("indietroButton");
    h().advance(0.1);
    Sì();
    EXPECT_TRUE(h().visible("ScenaNuovoBrano"));
    EXPECT_EQ(h().text("testoNuovoBrano"), "Testo.") << "the text stays";
    EXPECT_TRUE(G()->listaDomandeDaAggiungere.empty());
    // The kept text passes the check again, so the panel opens without typing anything, and it
    // must show no trace of the dropped questions.
    h().tap("aggiungiDomandeButton");
    h().advance(0.1);
    EXPECT_TRUE(SlotMostrati().empty());
    EXPECT_TRUE(h().find("nuovaDomandaButton")->active_self());
}

TEST_F(ComprensioneNuovo, SavingNeedsFiveQuestionsAndThePassageIsKeptAcrossARestart) {
    Apri();
    // Blanks at both ends of title and text tell their treatment apart: the saved title keeps
    // them, the saved text loses them.
    AlleDomandeNuove("  Il lago ", "  Sul lago nuotano le anatre.  ");
    for (int i = 1; i <= 4; ++i)
        AggiungiDomanda(Campi(i));
    // Four questions are one short of the minimum. The refusal comes before any writing, so the
    // file does not even exist afterwards.
    Salva();
    EXPECT_EQ(h().text("PopUp/Intestazione/Titolo"), "Attenzione");
    EXPECT_EQ(Messaggio(), "Per salvare il brano bisogna creare almeno 5 domande.");
    EXPECT_FALSE(std::filesystem::exists(ArchivioBrani::FileComprensione()));
    h().tap("PopUp/Intestazione/Chiudi");
    h().advance(0.1);
    AggiungiDomanda(Campi(5));
    Salva();
    EXPECT_NE(h().log_text().find("Crea Nuovo brano"), std::string::npos);
    EXPECT_EQ(h().last_toast(), "Brano salvato");
    EXPECT_TRUE(h().visible("ScenaListaBrani"));
    auto voci = Voci();
    // The two passages from the fixture's table come first and the saved one follows, at index 2.
    ASSERT_EQ(voci.size(), 3u);
    EXPECT_EQ(voci[2]->name(), "Personale");
    EXPECT_EQ(TitoloVoce(voci[2]), "  Il lago ");

    // A restart lists it again; it runs like the table's passages, but only as text.
    Apri();
    voci = Voci();
    ASSERT_EQ(voci.size(), 3u);
    EXPECT_EQ(TitoloVoce(voci[2]), "  Il lago ");
    // Read from the archive by the newly started screen, so these values have been through the
    // file.
    const Brano& salvato = G()->braniPersonali.at(0);
    EXPECT_EQ(salvato.testo, "Sul lago nuotano le anatre.");
    ASSERT_EQ(salvato.listaDomande.size(), 5u);
    EXPECT_EQ(salvato.listaDomande[4].testo, "Domanda 5?");
    EXPECT_EQ(salvato.listaDomande[4].corretta, "Giusta 5");
    AlleImpostazioni(2);
    EXPECT_FALSE(h().visible("rigaPresentazione"));
    AlBrano();
    EXPECT_EQ(h().find("testoBranoDaMostrare")->get<Text>()->plain_text(), "Sul lago nuotano le anatre.");
    AlleDomande();
    EXPECT_EQ(h().text("ScenaMostraDomande/contatoreDomande"), "Domanda 1/5");
}

TEST_F(ComprensioneNuovo, DeletingATeachersPassageAsksFirstAndLastsAcrossARestart) {
    // Written straight to the archive before the screen opens. After the table's two passages,
    // Primo is listed at index 2 and Secondo at index 3.
    ArchivioBrani::SalvaComprensione({B("Primo", "Uno.", 5), B("Secondo", "Due.", 6)});
    Apri();
    ScegliVoce(2);
    h().tap("buttonEliminaBrano");
    h().advance(0.1);
    EXPECT_EQ(h().text("PopUpAnnullaConferma/Testo"), "Sei sicuro di voler\neliminare questo brano?");
    h().tap("PopUpAnnullaConferma/No");
    h().advance(0.1);
    // Two from the table and two from the archive: answering no deletes nothing, and the passage
    // stays selected for the second try.
    EXPECT_EQ(Voci().size(), 4u);
    h().tap("buttonEliminaBrano");
    h().advance(0.1);
    Sì();
    auto voci = Voci();
    ASSERT_EQ(voci.size(), 3u);
    // With Primo gone, Secondo moves up from index 3 to 2.
    EXPECT_EQ(TitoloVoce(voci[2]), "Secondo");
    EXPECT_TRUE(h().visible("messaggioNessunBrano"));
    // The second start shows that the deletion was written to the file and not just taken off the
    // list on screen.
    Apri();
    voci = Voci();
    ASSERT_EQ(voci.size(), 3u);
    EXPECT_EQ(TitoloVoce(voci[2]), "Secondo");
}

TEST_F(ComprensioneNuovo, AFailedSaveKeepsEverythingOnScreen) {
    Apri();
    AlleDomandeNuove("Brano", "Testo.");
    for (int i = 1; i <= 5; ++i)
        AggiungiDomanda(Campi(i));
    // A plain file where the folder should be: nothing can be written there.
    std::ofstream(ArchivioBrani::Cartella()) << "x";
    // Five questions meet the minimum, so the save gets as far as the disk and fails there.
    Salva();
    EXPECT_EQ(h().last_toast(), "Impossibile salvare il brano, riprova");
    EXPECT_TRUE(h().visible("ScenaAggiungiDomande"));
    // The questions are still there for another try, as the toast suggests.
    EXPECT_EQ(G()->listaDomandeDaAggiungere.size(), 5u);
    // Just the table's two: a passage that could not be written must not be listed as if it had
    // been.
    EXPECT_EQ(Voci().size(), 2u);
}

TEST_F(ComprensioneNuovo, APickedFileReplacesTheTextOrSaysWhyNot) {
    Apri();
    NuovoBrano("Da file");
    h().set_field("testoNuovoBrano", "scritto a mano");
    struct Case {
        const char* what;
        std::function<void()> prepara;
        const char* testo;
        const char* toast;
    };
    // The order of the rows matters, since they run on one open panel and the field keeps its text
    // between turns. The first two replace it, and the last three must leave Però from the second
    // row as it was. The first row also shows that a Windows line end becomes a single line feed.
    const Case cases[] = {
        {"UTF-8", [&] { file_.queue_file(File("utf8.txt", "C'è un lago.\r\nFine.")); }, "C'è un lago.\nFine.",
         ""},
        {"UTF-16 with its mark",
         [&] {
             // FF FE marks the text as little-endian: each character is two bytes, low byte first,
             // so F2 00 is ò. The s suffix keeps the zero bytes, at which a plain literal would
             // end.
             file_.queue_file(File("utf16.txt", "\xFF\xFE"
                                                "P\0e\0r\0\xF2\0"s));
         },
         "Però", ""},
        {"over 1 MB", [&] { file_.queue_file(File("grande.txt", std::string(kMaxTextFileBytes + 1, 'a'))); },
         "Però", "Il file è troppo grande (massimo 1 MB)"},
        {"not text", [&] { file_.queue_file(File("latin1.txt", "caff\xE8")); }, "Però",
         "Il file non è un testo leggibile"},
        {"cancelled", [&] { file_.queue_cancel(); }, "Però", "Caricamento file annullato"},
    };
    for (const auto& c : cases) {
        // Clears earlier toasts, so the one read below belongs to this turn and an empty result
        // means that none was shown.
        AzzeraStoricoToast();
        // The picker's answer must be queued before the tap that asks for it.
        c.prepara();
        h().tap("sfogliaButton");
        h().frames(3);
        EXPECT_EQ(h().text("testoNuovoBrano"), c.testo) << c.what;
        EXPECT_EQ(h().last_toast(), c.toast) << c.what;
    }
    // One request for each of the five turns, the refused and the cancelled ones included.
    EXPECT_EQ(file_.requests().size(), 5u);
}

} // namespace
} // namespace nubio::testing
