#pragma once

#include "shell/content/brani_cantastorie.h"
#include "shell/content/brani_comprensione.h"
#include "shell/content/brani_reader.h"
#include "shell/content/eventi_la_linea_del_tempo.h"
#include "shell/content/frasi.h"
#include "shell/content/frasi_analisi_grammaticale_logica.h"
#include "shell/content/frasi_analisi_periodo.h"
#include "shell/content/quesiti.h"
#include "shell/content/sillabe.h"
#include "shell/content/tabella.h"
#include "shell/model/studente.h"

#include <string>
#include <vector>

namespace nubio {

// The app's process-wide values: the selected student, the student list, the two team lists and the 21
// content tables. They live for the whole process; the main screen fills them (the lists when it opens,
// the tables once per login) and every exercise, menu and tool reads them here, so no screen has to
// include the main screen's controller. The tables are shared objects: a screen reads (and where its
// rules say so, shuffles) these very row lists, it never copies them.
class StatoApp {
  public:
    // Id of the selected student; empty when none is selected.
    static std::string idStudenteSelezionato;
    // The teacher's students, in stored order.
    static std::vector<Studente> listaStudenti;
    // The red team of the next challenge.
    static std::vector<Studente> listaStudentiSquadraRossa;
    // The blue team of the next challenge.
    static std::vector<Studente> listaStudentiSquadraAzzurra;

    // The 21 content tables, in the order the main screen loads them.
    static Quesiti quesitiSchedeDidattichePrimaria;
    static Quesiti quesitiSchedeDidatticheSecondaria;
    static Tabella tabella;
    static Sillabe sillaba;
    static Frasi frasi;
    static BraniComprensione braniComprensione;
    static BraniCantastorie BraniCantastorieIElementare;
    static BraniCantastorie BraniCantastorieIiElementare;
    static BraniCantastorie BraniCantastorieIiiElementare;
    static BraniCantastorie BraniCantastorieIvElementare;
    static BraniCantastorie BraniCantastorieVElementare;
    static BraniCantastorie braniEpicaIMedia;
    static BraniCantastorie braniEpicaIIMedia;
    static BraniCantastorie braniEpicaIIIMedia;
    static BraniCantastorie braniLetteraturaI;
    static BraniCantastorie braniLetteraturaII;
    static BraniCantastorie braniLetteraturaIII;
    static BraniReader braniReader;
    static FrasiAnalisiGrammaticaleLogica frasiAnalisiGrammaticaleLogica;
    static FrasiAnalisiPeriodo frasiAnalisiPeriodo;
    static EventiLaLineaDelTempo eventiLineaDelTempo;
};

} // namespace nubio
