#pragma once

// Rules of the student and class registry and of the team draw that need no screen: the birth-date
// formatter, the form checks in the order the teacher meets them, the request bodies and paths, and the
// list bookkeeping after a change. The controller's registry files call these; tests check them directly.

#include "shell/model/classe.h"
#include "shell/model/studente.h"
#include "shell/platform/dates.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {

class RandomGenerator;

namespace registro {

// The toasts of the registry, spelled once.
inline constexpr const char* kCompilaTuttiICampiStudente =
    "Per confermare è necessario compilare tutti i campi";
inline constexpr const char* kNomeNonValido = "Nome non valido";
inline constexpr const char* kCognomeNonValido = "Cognome non valido";
inline constexpr const char* kDataNonValida = "Data non valida";
inline constexpr const char* kErroreDiRete = "Errore di rete";
inline constexpr const char* kSessioneScaduta = "Sessione scaduta, Logout.";
inline constexpr const char* kNessunCampoCambiato = "Nessun campo è stato cambiato";
inline constexpr const char* kRegistrazioneStudenteFallita = "Registrazione studente fallita";
inline constexpr const char* kModificaStudenteFallita = "Modifica studente fallita";
inline constexpr const char* kEliminazioneStudenteFallita = "Eliminazione studente fallita";
inline constexpr const char* kEliminazioneClasseFallita = "Eliminazione classe fallita";
inline constexpr const char* kCreazioneClasseFallita = "Creazione classe fallita";
inline constexpr const char* kCompilaTuttiICampiClasse = "È necessario compilare tutti i campi";
inline constexpr const char* kAlmenoDueStudenti = "È necessario selezionare almeno due studenti";
inline constexpr const char* kTuttiInUnaClasse =
    "Tutti gli studenti fanno parte di una classe. Elimina o modifica una classe esistente.";
inline constexpr const char* kSquadraVuota = "Ogni squadra deve contenere almeno uno studente";

// Messages of the delete confirmation popup.
inline constexpr const char* kMessaggioEliminaStudente = "Sei sicuro di voler\neliminare questo studente?";
inline constexpr const char* kMessaggioEliminaClasse = "Sei sicuro di voler\neliminare questa classe?";

// What one change of the birth-date field leads to: the text to put back (when it changed) and the
// length to remember for the next change.
struct EsitoDataDiNascita {
    std::string testo;
    bool cambiato = false;
    int prevLength = 0;
};

// One step of the birth-date formatter for the field's new text and the length after the previous step:
// a slash follows the second digit of the day and of the month, deleting a slash takes the digit before
// it too, a slash typed where the formatter has just put one (or in a slash's place) is not doubled, and any
// other character is dropped as soon as it is typed. Lengths count characters.
EsitoDataDiNascita FormattaDataDiNascita(const std::string& testo, int prevLength);

// Number of characters (code points) of a UTF-8 text.
int LunghezzaCaratteri(std::string_view testo);

// The checks of the student form that come before the reachability probe; the toast of the first that
// fails, or nothing.
std::optional<std::string> VerificaCampiStudente(const std::string& nome, const std::string& cognome,
                                                 int sesso, const std::string& dataDiNascita);

// The birth date read from "d/M/y" parts of whole numbers, when it names a real day from 1900 up to
// `oggi` included.
std::optional<Date> LeggiDataDiNascita(const std::string& dataDiNascita, const Date& oggi);

// Body of the student create and change requests: "firstName", "lastName", "gender" ("True" only for
// female), "birthDate" as "yyyy-MM-dd".
std::string CorpoStudente(const std::string& nome, const std::string& cognome, int sesso,
                          const Date& nascita);

// True when the text is a non-empty run of decimal digits that fits a 64-bit number.
bool IdNumerico(std::string_view id);

// Path of a student's change and delete: "/rua/user/" + the id as one encoded segment.
std::string PercorsoStudente(std::string_view idStudente);
// Path of a class change: "/rua/classe/autism/" + teacher + "/" + class, each an encoded segment.
std::string PercorsoModificaClasse(std::string_view idDocente, std::string_view idClasse);
// Path of a class delete: "/rua/classe/" + teacher + "/" + class, each an encoded segment.
std::string PercorsoEliminaClasse(std::string_view idDocente, std::string_view idClasse);

// Body of a class create (with "operator_id") or change: the four texts, then "users" as bare numbers in
// selection order. Nothing when a member id is not a decimal number, so the request is never sent.
std::optional<std::string> CorpoClasse(const std::optional<std::string>& idDocente, const std::string& scuola,
                                       const std::string& anno, const std::string& ordinamento,
                                       const std::string& sezione, const std::vector<std::string>& membri);

// The checks of the class form that come before the reachability probe; the first toast, or nothing.
std::optional<std::string> VerificaCampiClasse(const std::string& scuola, const std::string& sezione,
                                               int indiceAnno, int indiceOrdinamento, std::size_t membri);

// Dropdown index of a stored year: 1 for "I" up to 4 for "IV", 5 for any other text.
int IndiceAnno(const std::string& anno);
// Dropdown index of a stored school order: 1 for "Primaria", 2 for anything else.
int IndiceOrdinamento(const std::string& ordinamento);

// Class tile lines and order marker.
std::string RigaClasse(const std::string& anno, const std::string& sezione);
std::string RigaStudentiClasse(std::size_t membri);
std::string MarcatoreOrdinamento(const std::string& ordinamento);

// Ticks or unticks a student in a member selection; true when it is ticked afterwards.
bool CambiaSelezioneMembro(std::vector<std::string>& selezione, const std::string& id);

// True when at least one student has no class.
bool QualcunoSenzaClasse(const std::vector<Studente>& studenti);

// The index of the first class that holds the student, if any.
std::optional<std::size_t> ClasseDelloStudente(const std::vector<Classe>& classi,
                                               const std::string& idStudente);

// The class that a student's delete would leave with a single member: the first class holding the id
// with exactly two members.
std::optional<std::size_t> ClasseDaEliminareConStudente(const std::vector<Classe>& classi,
                                                        const std::string& idStudente);

// Removes the id from the first class that holds it; the index of that class, if any.
std::optional<std::size_t> TogliStudenteDallaClasse(std::vector<Classe>& classi,
                                                    const std::string& idStudente);

// Clears the class link of every student of the class.
void ScollegaStudenti(std::vector<Studente>& studenti, const std::string& idClasse);

// After a class create or change: the selected students get the class, the former members no longer
// selected lose it.
void CollegaStudenti(std::vector<Studente>& studenti, const std::string& idClasse,
                     const std::vector<std::string>& selezione, const std::vector<std::string>& exMembri);

// Team of each picker tile in order (1 red, 2 blue): a fair draw for every tile but the last, which goes to
// the team still empty, red first, when one is.
std::vector<int> SorteggiaSquadre(std::size_t tessere, RandomGenerator& generatore);

} // namespace registro
} // namespace nubio
