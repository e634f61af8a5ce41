/*
 * Converts classes between the in-memory record, the stored JSON and the back end's answers. The
 * list functions wrap the single-class ones, so a stored list goes through ListaClassiFromStored
 * to ClasseFromStored element by element. Back-end classes get their members from the student list
 * passed in, so the students must be mapped before the classes.
 */
#include "classe.h"

#include "json_text.h"

namespace nubio {

using model_detail::MemberText;

// ordered_json keeps the insertion order, so these assignments fix the key order of the stored
// text; a plain json object would sort the keys.
nlohmann::ordered_json ClasseToStored(const Classe& c) {
    nlohmann::ordered_json j;
    j["Scuola"] = c.Scuola;
    j["Id"] = c.Id;
    j["Anno"] = c.Anno;
    j["Ordinamento"] = c.Ordinamento;
    j["Sezione"] = c.Sezione;
    j["ListaIdUtenti"] = c.ListaIdUtenti;
    return j;
}

Classe ClasseFromStored(const nlohmann::json& j) {
    Classe c;
    c.Scuola = MemberText(j, "Scuola");
    c.Id = MemberText(j, "Id");
    c.Anno = MemberText(j, "Anno");
    c.Ordinamento = MemberText(j, "Ordinamento");
    c.Sezione = MemberText(j, "Sezione");
    if (j.is_object()) {
        auto it = j.find("ListaIdUtenti");
        if (it != j.end() && it->is_array()) {
            for (const auto& id : *it) {
                if (id.is_string()) {
                    c.ListaIdUtenti.push_back(id.get<std::string>());
                } else if (id.is_number()) {
                    // A numeric id becomes its digits, 12 giving "12"; entries of other types are
                    // dropped.
                    c.ListaIdUtenti.push_back(id.dump());
                }
            }
        }
    }
    return c;
}

std::string ListaClassiToStored(const std::vector<Classe>& lista) {
    nlohmann::ordered_json arr = nlohmann::ordered_json::array();
    for (const auto& c : lista) {
        arr.push_back(ClasseToStored(c));
    }
    return arr.dump();
}

std::vector<Classe> ListaClassiFromStored(const std::string& testo) {
    std::vector<Classe> out;
    // With exceptions turned off, malformed text parses to a discarded value, which fails the
    // array test below.
    nlohmann::json arr = nlohmann::json::parse(testo, nullptr, false);
    if (!arr.is_array()) {
        return out;
    }
    for (const auto& el : arr) {
        if (el.is_object()) {
            out.push_back(ClasseFromStored(el));
        }
    }
    return out;
}

Classe ClasseFromBackend(const nlohmann::json& j, const std::vector<Studente>& studenti) {
    Classe c;
    c.Id = MemberText(j, "id");
    c.Scuola = MemberText(j, "scuola");
    c.Anno = MemberText(j, "anno");
    c.Sezione = MemberText(j, "sezione");
    c.Ordinamento = MemberText(j, "ordinamento");
    // A class without an id would otherwise collect every student that has no class.
    if (c.Id.empty()) {
        return c;
    }
    for (const auto& s : studenti) {
        if (s.IdClasse && *s.IdClasse == c.Id) {
            c.ListaIdUtenti.push_back(s.Id);
        }
    }
    return c;
}

} // namespace nubio
