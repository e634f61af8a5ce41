/*
 * Defines the static state that the whole app shares: the selected student, the student lists and
 * the content tables. Each table is constructed with only a name, and screens reach all of it
 * directly through StatoApp. Objects here are constructed in the order written, but C++ fixes no
 * order between source files, so another file's static initialiser must not count on them.
 */
#include "shell/sessione/stato_app.h"

namespace nubio {

// Sessione::TerminaSessione empties this at logout.
std::string StatoApp::idStudenteSelezionato;
std::vector<Studente> StatoApp::listaStudenti;
std::vector<Studente> StatoApp::listaStudentiSquadraRossa;
std::vector<Studente> StatoApp::listaStudentiSquadraAzzurra;

// Each table is named after its asset (the storyteller assets of years II to IV spell the year in capitals).
Quesiti StatoApp::quesitiSchedeDidattichePrimaria{"QuesitiSchedeDidattichePrimaria"};
Quesiti StatoApp::quesitiSchedeDidatticheSecondaria{"QuesitiSchedeDidatticheSecondaria"};
Tabella StatoApp::tabella{"Tabella"};
Sillabe StatoApp::sillaba{"Sillabe"};
Frasi StatoApp::frasi{"Frasi"};
BraniComprensione StatoApp::braniComprensione{"BraniComprensione"};
BraniCantastorie StatoApp::BraniCantastorieIElementare{"BraniCantastorieIElementare"};
BraniCantastorie StatoApp::BraniCantastorieIiElementare{"BraniCantastorieIIElementare"};
BraniCantastorie StatoApp::BraniCantastorieIiiElementare{"BraniCantastorieIIIElementare"};
BraniCantastorie StatoApp::BraniCantastorieIvElementare{"BraniCantastorieIVElementare"};
BraniCantastorie StatoApp::BraniCantastorieVElementare{"BraniCantastorieVElementare"};
// The epic and literature passages use the same type as the storyteller ones; only the name tells
// the tables apart.
BraniCantastorie StatoApp::braniEpicaIMedia{"BraniEpicaIMedia"};
BraniCantastorie StatoApp::braniEpicaIIMedia{"BraniEpicaIIMedia"};
BraniCantastorie StatoApp::braniEpicaIIIMedia{"BraniEpicaIIIMedia"};
BraniCantastorie StatoApp::braniLetteraturaI{"BraniLetteraturaI"};
BraniCantastorie StatoApp::braniLetteraturaII{"BraniLetteraturaII"};
BraniCantastorie StatoApp::braniLetteraturaIII{"BraniLetteraturaIII"};
BraniReader StatoApp::braniReader{"BraniReader"};
FrasiAnalisiGrammaticaleLogica StatoApp::frasiAnalisiGrammaticaleLogica{"FrasiAnalisiGrammaticaleLogica"};
// This name and the next differ from their members' names, so renaming a member must leave the
// string alone.
FrasiAnalisiPeriodo StatoApp::frasiAnalisiPeriodo{"FrasiAnalisiDelPeriodo"};
EventiLaLineaDelTempo StatoApp::eventiLineaDelTempo{"LineaDelTempo"};

} // namespace nubio
