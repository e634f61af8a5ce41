#pragma once

#include "engine/component.h"
#include "engine/sequence.h"
#include "shell/model/classe.h"
#include "shell/model/studente.h"

#include <string>
#include <string_view>
#include <vector>

namespace nubio {

class Animation;
class Object;
class Scurisci;

// Toast texts of the access screen.
inline constexpr std::string_view kTestoCompilaEmail = "Compila il campo email";
inline constexpr std::string_view kTestoEmailNonValida = "Email non valida";
inline constexpr std::string_view kTestoCompilaPassword = "Compila il campo password";
inline constexpr std::string_view kTestoServerNonRisponde = "Il server non risponde, riprova più tardi";
inline constexpr std::string_view kTestoPasswordErrata = "Password errata";
inline constexpr std::string_view kTestoAccountInesistente = "Questo account non esiste";
inline constexpr std::string_view kTestoCredenzialiErrate = "Credenziali errate";
inline constexpr std::string_view kTestoAccessoFallito = "Accesso fallito";
inline constexpr std::string_view kTestoResetFallito = "Reset fallito";
// Shown when the students or classes could not be downloaded after a good login, so the teacher knows why
// the main screen did not open.
inline constexpr std::string_view kTestoDownloadFallito = "Impossibile scaricare studenti e classi, riprova";
// The confirmation of a reset request; the e-mail follows the line break.
inline constexpr std::string_view kTestoResetInviato =
    "Abbiamo inviato una email per il reset della password all'indirizzo:\n";

// The access scene "Accesso": login, the downloads of students and classes, password reset, the promo
// carousel, the links and the contact popup. The objects it drives are found by name in the scene when it
// starts; a piece missing from the layout is skipped with a log line.
class GestoreAccesso : public Controller {
  public:
    // Objects of the layout (see accesso_layout.h for their places).
    Animation* CaricamentoSfondo = nullptr;
    Animation* Toast = nullptr;
    Object* toggleMemorizzaCredenziali = nullptr;
    Object* buttonScheda1 = nullptr;
    Object* buttonScheda2 = nullptr;
    Object* buttonScheda3 = nullptr;
    Object* buttonAccedi = nullptr;
    Object* buttonApriDPA = nullptr;
    Object* buttonIndietroRegistrazione = nullptr;
    Object* buttonIndietroRichiediReset = nullptr;
    Object* occhioPasswordSignIn = nullptr;
    Object* occhioPassReg = nullptr;
    Object* imageScheda = nullptr;
    Object* textScheda = nullptr;
    Object* emailSignIn = nullptr;
    Object* passwordSignIn = nullptr;
    Object* passReg = nullptr;
    Object* emailRichiediReset = nullptr;
    std::vector<Object*> stepRegistrazione;
    Object* paginaLogin = nullptr;
    Object* paginaRichiediReset = nullptr;
    Object* paginaResetCompletato = nullptr;
    Object* caricamento = nullptr;
    Object* popUpContattaci = nullptr;
    Scurisci* ScurisciSfondo = nullptr;

    // The records built by the downloads, before they are stored.
    std::vector<Studente> listaStudenti;
    std::vector<Classe> listaClassi;

    // Name of the carousel's clip on the card picture's parent.
    static constexpr std::string_view kClipScheda = "AnimazioneScheda";
    // Name of the background clip played before the main scene opens.
    static constexpr std::string_view kClipCaricamento = "CaricamentoSfondo";

    void start() override;
    void update(double dt) override;

    // The login with the e-mail and password as typed.
    Task Login(std::string email, std::string password);
    // The downloads started by a successful login (the classes follow the students).
    Task ScaricaStudenti();
    Task ScaricaClassi();
    // The password reset for the text of emailRichiediReset.
    Task RichiediReset();
    // One page back (sign-up steps, reset page).
    Task IndietroStep();
    // Closes the contact popup.
    Task WaitChiudi();
    // Opens the contact popup over the dimming overlay.
    Task ApriPopup();
    // The promo carousel's card sequences.
    Task ApriScheda1() { return ApriScheda(1); }
    Task ApriScheda2() { return ApriScheda(2); }
    Task ApriScheda3() { return ApriScheda(3); }

    // The e-mail check: the pattern must match and removing every match must leave nothing.
    static bool EmailIsValid(std::string_view email);
    // Masks or unmasks a password field and shows the matching eye picture.
    static void CambiaVisibilitàPassword(Object* campo, Object* occhio);
    // The data-processing PDF in the browser.
    void ApriDPAOnline();
    // The contact mail in the mail client.
    void contattaci();
    // Shows a toast (the access screen's toast never logs out).
    void MostraToast(std::string_view messaggio);

    // The toast text of a failed login answer.
    static std::string TestoLoginFallito(long status, const std::string& corpo, bool completato);
    // The toast text of a failed reset answer.
    static std::string TestoResetFallito(const std::string& corpo);

    // The maker's web site, the data-processing PDF and the contact mail link, from the configuration.
    static std::string IndirizzoSito();
    static std::string IndirizzoDPA();
    static std::string LinkMailContatti();

  protected:
    // Whether this screen runs the promo carousel (the iOS screen does not).
    virtual bool ConCarosello() const { return true; }

  private:
    void TrovaRiferimenti();
    void Collega();
    void PrecompilaCredenziali();
    void AvviaScheda(int n);
    Task ApriScheda(int n);
    Task ApriSitoDopoAttesa();
    void FallimentoDownload(std::string_view riga, const std::string& corpo);
    Object* Scheda(int n) const;

    SequenceHandle carosello_;
};

} // namespace nubio
