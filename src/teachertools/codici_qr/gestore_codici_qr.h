#pragma once

#include "engine/component.h"
#include "engine/sequence.h"
#include "teachertools/codici_qr/regole_codici_qr.h"

#include <string>
#include <vector>

namespace nubio {

class Object;
class Scurisci;

// Controller of the QR-code screen "CodiciQR": the teacher's saved video links, listed for the school and
// subject of two menus, a new one made in the create form with its live QR preview, a saved one previewed,
// printed through the QR picture page or deleted after a confirmation. Back to "Interfaccia".
class GestoreCodiciQR : public Controller {
  public:
    GestoreCodiciQR();
    ~GestoreCodiciQR() override;

    void start() override;
    void update(double dt) override;

    // The codes of the last successful download, in the answer's order.
    std::vector<codici_qr::CodiceQR> listaQr;

    // Downloads the teacher's codes into the cache and lists those of the menus' school and subject.
    Task RiempiContenitoreCodiciQR();
    // Lists the cached codes again for the menus' school and subject; sends nothing.
    Task DownloadCodiciQRSalvati();
    // Refills the menu's subjects for its school (the first subject chosen), then lists again.
    void SetMateriaMenu();
    // Refills the create form's subjects for its school.
    void SetMateriaCrea();
    // Resets and shows the create form.
    Task NuovoCodiceQR();
    // Checks the create form and saves the new code.
    Task SalvaQR();
    // Opens the delete confirmation of one code.
    void ApriPopupEliminaCodice(std::string id, std::string titolo, Object* riga);
    // Deletes one code on the back end.
    Task EliminaCodice(std::string id, Object* riga);
    // The back action: from the create form to the list, from the list to the main screen.
    void CambiaScenaIndietro();
    Task RitornaTerapista();
    // Resets the create form and shows the list panel.
    Task ApriScenaListaCodiceQR();
    // The message popup, shown at once.
    Task ApriPopUpNotifica(std::string titolo, std::string frase);
    // Closes the first popup shown (save, delete confirmation, message).
    Task WaitChiudi();
    void MostraToast(const std::string& messaggio);

    // ---- the preview ----

    // An empty text clears the picture; any other shows a new QR picture of it.
    void GeneraQR(const std::string& testo);
    // Previews a saved code.
    Task MostraAnteprima(std::string descrizione, std::string link, std::string titolo);
    // Previews the create form's description.
    Task RiempiDescrizione();
    // Opens the QR picture page of a link in the browser, to print it.
    void stampaCodice(const std::string& link);

    // The name the QR picture is drawn by.
    const std::string& NomeImmagineQR() const { return nomeImmagine_; }

  private:
    void TrovaOggetti();
    void Clic();
    void Caricamento(bool mostra);
    void InputAttivo(bool attivo);
    // Clears the preview's picture and first box and destroys every row (gone at the end of the frame).
    void SvuotaElenco();
    // Lists the cache's codes of the menus' school and subject (after SvuotaElenco and a frame's end).
    void Elenca();
    void AggiungiRiga(const codici_qr::CodiceQR& codice);
    // The first step of both previews: the description written into the first box, hidden until laid out.
    void PreparaDescrizione(const std::string& descrizione);
    // The second: what overflows the first box goes into the second; the first is shown.
    void CompletaDescrizione();
    void SvuotaDescrizione();
    // The answer of a save or delete that failed: the expired session ends it, else the failure's toast.
    void Fallimento(long stato, std::string_view testo);

    Object* ButtonIndietro = nullptr;
    Object* ScenaListaCodiciQR = nullptr;
    Object* dropdownScuolaMenu = nullptr;
    Object* dropdownMateriaMenu = nullptr;
    Object* ContenitoreCodici = nullptr;
    Object* modelloRigaCodice = nullptr;
    Object* testoIMieiCodiciQr = nullptr;
    Object* nessunCodiceQR = nullptr;
    Object* ButtonNuovoCodiceQR = nullptr;
    Object* ScenaNuovoCodiceQR = nullptr;
    Object* campoTitolo = nullptr;
    // The create form's one link field, under the two names the screen reaches it by.
    Object* link = nullptr;
    Object* campoLinkYoutube = nullptr;
    Object* campoDescrizione = nullptr;
    Object* dropdownScuolaCrea = nullptr;
    Object* dropdownMateriaCrea = nullptr;
    Object* ButtonSalva = nullptr;
    Object* scenaAnteprima = nullptr;
    Object* AnteprimaTitolo = nullptr;
    Object* texture = nullptr;
    Object* Descrizione1 = nullptr;
    Object* Descrizione2 = nullptr;
    Object* TestoNessunCodiceQR = nullptr;
    Object* ButtonStampa = nullptr;
    Object* buttonEliminaCodice = nullptr;
    Object* PopUpSalvaCodice = nullptr;
    Object* PopUpEliminaCodice = nullptr;
    Object* PopUpNotifica = nullptr;
    Object* Caricamento_ = nullptr;
    Object* Toast = nullptr;
    Scurisci* ScurisciSfondoUI = nullptr;

    std::string nomeImmagine_;
    // A save or a delete under way: a second press waits for it instead of sending again.
    bool salvataggioInCorso_ = false;
    bool eliminazioneInCorso_ = false;
};

} // namespace nubio
