#include "shell/esercizio/righe_parole.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/opacity_group.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "shell/widgets/ui.h"

namespace nubio::righe_parole {

namespace {

Text* TestoPosto(Object* posto) {
    return ui::TestoDi(posto ? posto->find_child("Text") : nullptr);
}

} // namespace

Object* Costruisci(Object& parent, std::string nome, const RectTransform& rect, const AspettoRighe& a) {
    Object* area = make_panel(parent, std::move(nome), rect);
    area->add<OpacityGroup>();
    auto* colonna = area->add<VerticalLayout>();
    colonna->control_child_width = true;
    for (int r = 0; r < a.righe; ++r) {
        Object* riga = make_panel(*area, "Riga" + std::to_string(r),
                                  RectTransform::at({0, 1}, {0, 0}, {100, a.altezzaRiga}));
        auto* fila = riga->add<HorizontalLayout>();
        fila->spacing = a.spazio;
        fila->control_child_height = true;
        for (int k = 0; k < a.posti; ++k) {
            Object* posto =
                make_image(*riga, "Posto" + std::to_string(k),
                           RectTransform::at({0, 1}, {0, 0}, {10, a.altezzaRiga}), {}, kSfondoNormale);
            auto* img = posto->get<Image>();
            img->style = ImageStyle::Rounded;
            img->corner_radius = a.raggio;
            auto* b = posto->add<Button>();
            // A sentence switched off while it is built must not look faded once it shows again.
            b->disabled_tint = b->normal_tint;
            // The slot takes its word's width and its margins: a row places each word after the last one's
            // real width, which is what the wrap measures.
            auto* misura = posto->add<HorizontalLayout>();
            misura->padding = {a.margine, a.margine, 0, 0};
            misura->fit_width = true;
            misura->control_child_height = true;
            Object* t = make_text(*posto, "Text", RectTransform::stretch(), "", a.dimensioneTesto,
                                  TextAlign::Center, kTestoNormale);
            auto* testo = t->get<Text>();
            testo->fit_width = true;
            testo->wrap = false;
            // A sentence is shown as written: "<" in a word is a letter, not a tag.
            testo->rich_text = false;
            testo->raycast_target = false;
            // A row is about the text's size plus an eighth: a line box of the text's own height fits it.
            testo->line_spacing = 0.9f;
            posto->set_active(false);
        }
    }
    return area;
}

Object* Riga(Object* area, int riga) {
    return area ? ui::Figlio(area, riga) : nullptr;
}

Object* Posto(Object* area, int riga, int posto) {
    return ui::Figlio(Riga(area, riga), posto);
}

int NumeroRighe(const Object* area) {
    return area ? static_cast<int>(area->child_count()) : 0;
}

int PostiPerRiga(const Object* area) {
    return area && area->child_count() > 0 ? static_cast<int>(area->child(0)->child_count()) : 0;
}

void Collega(Object* area, std::function<void(Object* posto)> tocco) {
    for (int r = 0; r < NumeroRighe(area); ++r) {
        Object* riga = Riga(area, r);
        for (std::size_t k = 0; k < riga->child_count(); ++k)
            if (Button* b = ui::Pulsante(riga->child(k)))
                b->on_click.add([tocco, posto = riga->child(k)] { tocco(posto); });
    }
}

void ImpostaDimensioni(Object* area, float altezzaRiga, float dimensioneTesto) {
    for (int r = 0; r < NumeroRighe(area); ++r) {
        Object* riga = Riga(area, r);
        riga->rect().size_delta.y = altezzaRiga;
        for (std::size_t k = 0; k < riga->child_count(); ++k)
            if (Text* t = TestoPosto(riga->child(k)))
                t->font_size = dimensioneTesto;
    }
}

Object* Posa(Engine& engine, Object* area, Cursore& cursore, const std::string& parola, float limite) {
    auto mostra = [&](int r, int k) -> Object* {
        Object* posto = Posto(area, r, k);
        if (!posto)
            return nullptr;
        Object* riga = Riga(area, r);
        riga->set_active(true);
        posto->set_active(true);
        ScriviParola(posto, parola);
        ColoriNormali(posto);
        engine.rebuild_layout(riga);
        return posto;
    };
    Object* posto = mostra(cursore.riga, cursore.posto);
    if (!posto) {
        log_warning("sentence area: no row left for the word '" + parola + "'");
        return nullptr;
    }
    if (posto->rect().anchored_position.x > limite) {
        // The row ends here; the word starts the next one.
        posto->set_active(false);
        engine.rebuild_layout(Riga(area, cursore.riga));
        cursore = {cursore.riga + 1, 0};
        posto = mostra(cursore.riga, cursore.posto);
        if (!posto) {
            log_warning("sentence area: no row left for the word '" + parola + "'");
            return nullptr;
        }
    }
    if (cursore.posto + 1 < PostiPerRiga(area))
        ++cursore.posto;
    else
        cursore = {cursore.riga + 1, 0};
    return posto;
}

std::vector<Object*> Disponi(Engine& engine, Object* area, const std::vector<std::string>& parole,
                             float limite) {
    Svuota(area);
    Cursore c;
    std::vector<Object*> posti;
    posti.reserve(parole.size());
    for (const std::string& p : parole)
        posti.push_back(Posa(engine, area, c, p, limite));
    return posti;
}

std::vector<Object*> PostiMostrati(Object* area) {
    std::vector<Object*> posti;
    for (int r = 0; r < NumeroRighe(area); ++r) {
        Object* riga = Riga(area, r);
        for (std::size_t k = 0; k < riga->child_count() && riga->child(k)->active_self(); ++k)
            posti.push_back(riga->child(k));
    }
    return posti;
}

void Svuota(Object* area) {
    for (int r = 0; r < NumeroRighe(area); ++r) {
        Object* riga = Riga(area, r);
        for (std::size_t k = 0; k < riga->child_count(); ++k)
            riga->child(k)->set_active(false);
    }
}

std::string Parola(Object* posto) {
    Text* t = TestoPosto(posto);
    return t ? t->text : std::string();
}

void ScriviParola(Object* posto, const std::string& parola) {
    if (Text* t = TestoPosto(posto))
        t->text = parola;
}

void Colora(Object* posto, Color sfondo, Color testo) {
    if (auto* img = posto ? posto->get<Image>() : nullptr)
        img->color = sfondo;
    if (Text* t = TestoPosto(posto))
        t->color = testo;
}

void ColoriNormali(Object* posto) {
    Colora(posto, kSfondoNormale, kTestoNormale);
}

void Evidenzia(Object* posto) {
    Colora(posto, kSfondoEvidenziato, kTestoEvidenziato);
}

bool TestoNormale(Object* posto) {
    Text* t = TestoPosto(posto);
    return t && t->color == kTestoNormale;
}

void Attiva(Object* area, bool attiva) {
    if (auto* g = area ? area->get<OpacityGroup>() : nullptr) {
        g->alpha = attiva ? 1.0f : 0.0f;
        g->interactable = attiva;
        g->blocks_raycasts = attiva;
    }
}

} // namespace nubio::righe_parole
