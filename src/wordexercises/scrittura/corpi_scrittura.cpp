/*
 * Builds the JSON texts posted after a writing run: one object for the run itself and one array
 * with an object per written item. Record picks its list fields by content type, while Dettagli
 * keeps the order of the items it receives. NumSillabe finds the optional syllable count that the
 * caller stores in a Dettaglio before Dettagli writes it.
 */
#include "wordexercises/scrittura/corpi_scrittura.h"

#include "shell/esercizio/liste/regole_liste.h"
#include "shell/platform/json.h"

namespace nubio::scrittura {

std::string Record(const DatiRecord& d) {
    JsonObjectWriter w;
    w.text("userId", d.idStudente).number_as_text("quantita", d.quantita);
    // Without a content type the whole block is skipped, filters included, and the record goes
    // from "quantita" straight to "grafia".
    if (d.contenuto) {
        const ValoriFiltriLista& f = d.filtri;
        w.text("contenuto", TestoContenuto(*d.contenuto));
        switch (*d.contenuto) {
        case TipoContenuto::Parole:
            w.text("classeGrammaticale", f.classeGrammaticale)
                .text("sillabaAccentata", f.accento)
                .text("inizialeParola", f.iniziale)
                .text("minSillabe", f.minSillabe)
                .text("maxSillabe", f.maxSillabe);
            break;
        case TipoContenuto::CoppieMinime:
            // Phonemes "p" and "b" are sent as "p/b"; a doubled-letter choice sends its single
            // value.
            if (f.perFonemi)
                w.text("tipoStruttura", "Fonemi")
                    .text("stringaStruttura", f.primoFonema + "/" + f.secondoFonema);
            else
                w.text("tipoStruttura", "Doppie").text("stringaStruttura", f.letteraDoppie);
            break;
        case TipoContenuto::Sillabe:
            break;
        case TipoContenuto::NonParole:
            w.text("minSillabe", f.minSillabe).text("maxSillabe", f.maxSillabe);
            break;
        }
    }
    w.text("grafia", d.grafia).text("compito", d.compito);
    return w.str();
}

std::string Dettagli(const std::vector<Dettaglio>& dettagli) {
    Json array = Json::array();
    for (const Dettaglio& d : dettagli) {
        JsonObjectWriter w;
        w.text("parola", d.parola);
        // An unknown count leaves the key out instead of sending an empty value.
        if (d.numSillabe)
            w.text("numSillabe", *d.numSillabe);
        w.number_as_text("onset", d.onset)
            .number_as_text("tr", d.tr)
            .text("parolaProdotta", d.parolaProdotta)
            .flag_as_text("accuratezza", d.accuratezza);
        array.push_back(w.json());
    }
    return json_dump(array);
}

std::optional<std::string> NumSillabe(bool listaSalvata, TipoContenuto tipo,
                                      std::string_view contenutoSalvato, std::string_view elemento,
                                      const std::vector<Tabella::Riga>& righe) {
    if (listaSalvata)
        return liste::NumSillabe(contenutoSalvato, elemento, righe);
    if (tipo == TipoContenuto::NonParole)
        return std::nullopt;
    // A built list reuses the saved lists' rule by passing its own content type as the saved text.
    return liste::NumSillabe(TestoContenuto(tipo), elemento, righe);
}

} // namespace nubio::scrittura
