/*
 * Turns a screen described as data into its layout objects, and converts decimal counter values
 * between numbers and text with a comma. The row helpers fill in descriptions; CostruisciSchermata
 * then walks the rows and hands each to the layout builder for its type. It builds the page first
 * and the multi-select popups after the closing parts, because they are placed relative to the
 * toast. Nothing is remembered here between calls.
 */
#include "shell/esercizio/schermata_parametri.h"

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "shell/esercizio/layout_hub.h"
#include "shell/esercizio/layout_parametri.h"
#include "shell/widgets/ui.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace nubio {

namespace righe_schermata {

// `tipo` stays at its default, Scelta. The order of the entries fixes the index a key can hand
// over: "No" is 0, "Sì" is 1.
RigaSchermata Suggerimenti(std::string testoInfo) {
    RigaSchermata r;
    r.etichetta = "Suggerimenti";
    r.nome = "dropDownSuggerimento";
    r.opzioni = {"No", "Sì"};
    r.nomeInfo = "infoSuggerimentiButton";
    r.testoInfo = std::move(testoInfo);
    return r;
}

// Bounds, step and digits are the defaults of RigaSchermata, so a change there also changes this
// row.
RigaSchermata NumeroDiEsercizi(std::string valore) {
    RigaSchermata r;
    r.tipo = RigaSchermata::Tipo::Contatore;
    r.etichetta = "Numero di esercizi";
    r.nome = "valoreNumeroDiEsercizi";
    r.nomeGruppo = "numeroDiEsercizi";
    r.valore = std::move(valore);
    return r;
}

RigaSchermata Scelta(std::string etichetta, std::string nome, std::vector<std::string> opzioni,
                     std::string nomeInfo, std::string testoInfo) {
    RigaSchermata r;
    r.etichetta = std::move(etichetta);
    r.nome = std::move(nome);
    r.opzioni = std::move(opzioni);
    r.nomeInfo = std::move(nomeInfo);
    r.testoInfo = std::move(testoInfo);
    return r;
}

RigaSchermata Gioco(std::string nome, std::string istruzioni) {
    RigaSchermata r;
    r.tipo = RigaSchermata::Tipo::Testo;
    r.etichetta = "Gioco";
    r.nome = "valoreGioco";
    // The parameter `nome` is the text shown, while `r.nome` is the control's object name.
    r.valore = std::move(nome);
    r.nomeInfo = "istruzioniButton";
    r.testoInfo = std::move(istruzioni);
    return r;
}

} // namespace righe_schermata

std::string TestoDecimale(double valore, int decimali) {
    char testo[64];
    // The digits are held to 0..6 and the value is rounded to them: 1.26 with one digit gives
    // "1.3", then "1,3".
    std::snprintf(testo, sizeof testo, "%.*f", std::clamp(decimali, 0, 6), valore);
    std::string t = testo;
    std::replace(t.begin(), t.end(), '.', ',');
    return t;
}

namespace {

// The field's value: a comma or a point before the decimals; no number at all counts as `vuoto`.
double ValoreDecimale(std::string testo, double vuoto) {
    std::replace(testo.begin(), testo.end(), ',', '.');
    char* fine = nullptr;
    const double v = std::strtod(testo.c_str(), &fine);
    // The whole text must be one finite number: "12a" leaves a rest, "1,2,3" stops at the second
    // separator and "nan" is parsed but not finite, so all three give `vuoto`.
    if (testo.empty() || fine == testo.c_str() || *fine != '\0' || !std::isfinite(v))
        return vuoto;
    return v;
}

} // namespace

EsitoDecimale PassoDecimale(const RigaSchermata& riga, contatore::Sorgente sorgente,
                            const std::string& testo) {
    const contatore::Griglia g = contatore::PassoSuGriglia(ValoreDecimale(testo, riga.minimo), riga.minimo,
                                                           riga.massimo, riga.passoDecimale, sorgente);
    EsitoDecimale e;
    e.valore = g.valore;
    // `valore` keeps the full value while the text is rounded. As a step starts from the text,
    // `decimali` must be enough to write it: a step of 0.25 needs two digits, or 1.25 loses its
    // last one.
    e.testo = TestoDecimale(g.valore, riga.decimali);
    e.più = g.più;
    e.meno = g.meno;
    return e;
}

void CostruisciSchermata(Engine& engine, Object& root, const DescrizioneSchermata& d) {
    layout_parametri::Pagina p = layout_parametri::CostruisciPagina(
        root, d.titolo, d.sottotitolo, d.nomeTitolo, std::max<int>(4, static_cast<int>(d.righe.size())));
    for (std::size_t i = 0; i < d.righe.size(); ++i) {
        const RigaSchermata& r = d.righe[i];
        const int n = static_cast<int>(i);
        using T = RigaSchermata::Tipo;
        switch (r.tipo) {
        case T::Scelta:
            layout_parametri::RigaScelta(*p.impostazioni, n, r.etichetta, r.nome, r.opzioni, r.nomeInfo,
                                         r.nomeEtichetta);
            break;
        case T::Testo:
            layout_parametri::RigaTesto(*p.impostazioni, n, r.etichetta, r.nome, r.valore, r.nomeInfo);
            break;
        case T::Contatore:
            layout_parametri::RigaContatore(*p.impostazioni, n, r.etichetta, r.nomeGruppo, r.nome, r.valore,
                                            r.cifre);
            break;
        case T::Decimale:
            // Without a starting text the counter shows its lower bound, "0,0" for a minimum of 0
            // with one digit.
            layout_parametri::RigaContatore(*p.impostazioni, n, r.etichetta, r.nomeGruppo, r.nome,
                                            r.valore.empty() ? TestoDecimale(r.minimo, r.decimali) : r.valore,
                                            r.cifre, ContentType::DecimalNumber);
            break;
        case T::Intervallo:
            layout_parametri::RigaIntervallo(*p.impostazioni, n, r.etichetta, r.nomeGruppoDa, r.nomeGruppoA,
                                             r.nome, r.nomeA, r.da, r.a);
            break;
        case T::Campo:
            layout_parametri::RigaCampo(*p.impostazioni, n, r.etichetta, r.nome, r.valore, r.nomeInfo,
                                        r.nomeEtichetta);
            break;
        }
    }
    layout_parametri::CostruisciAnteprima(*p.anteprima);
    layout_parametri::CostruisciFinale(*p.canvas);
    // The multi-select popups, over the overlay with the other popups, under the toast and the indicator.
    for (const RigaSchermata& r : d.righe) {
        if (r.tipo != RigaSchermata::Tipo::Campo || !r.sceltaMultipla)
            continue;
        // Works on a copy because the description is const; the row's `popup` replaces any name in
        // the configuration, so the field and its popup agree.
        ConfigurazioneSceltaMultipla c = *r.sceltaMultipla;
        c.nomePopup = r.popup;
        Object* popup = CostruisciPopupSceltaMultipla(*p.canvas, c);
        // Taking the toast's index puts the popup just before it and moves the toast up by one. A
        // second popup then lands between the first and the toast, which keeps the row order.
        // Without a toast the popup stays where it was created.
        if (Object* toast = p.canvas->find_child("Toast"))
            popup->set_sibling_index(toast->sibling_index());
    }
    engine.create_object("bottoni", &root)->add<AudioSource>()->clip = "Audio/Bottone";
    // The two checks are independent: a description that fills both fields runs both calls, the
    // card's own picture last.
    if (!d.gioco.empty())
        layout_hub::MostraGioco(root, d.gioco);
    if (!d.immagineGioco.empty())
        layout_hub::MostraAnteprima(root, d.immagineGioco, d.nomeGioco);
}

} // namespace nubio
