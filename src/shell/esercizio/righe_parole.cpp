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

#include <optional>

namespace nubio::righe_parole {

namespace {

Text* TestoPosto(Object* posto) {
    return ui::TestoDi(posto ? posto->find_child("Text") : nullptr);
}

// A slot's margin either side of its word and its gap before it, as the area was built (a joined pair sets
// both to 0 where the two meet, and a later placement puts them back).
class MarginiPosto : public CopyableComponent<MarginiPosto> {
  public:
    float margine = 0;
    float spazio = 0;
};

struct Margini {
    float sinistro, destro, prima;
};

// Where two joined slots meet: a hair of margin each, so a highlighted slot's colour does not cut its
// letters.
constexpr float kMargineUnito = 2;

Margini MarginiNormali(Object* posto) {
    const auto* m = posto ? posto->get<MarginiPosto>() : nullptr;
    return m ? Margini{m->margine, m->margine, m->spazio} : Margini{0, 0, 0};
}

void ImpostaMargini(Object* posto, std::optional<float> sinistro, std::optional<float> destro,
                    std::optional<float> prima) {
    if (auto* misura = posto ? posto->get<HorizontalLayout>() : nullptr) {
        if (sinistro)
            misura->padding.left = *sinistro;
        if (destro)
            misura->padding.right = *destro;
    }
    if (prima && posto) {
        auto* gap = posto->get<LayoutSpacing>();
        if (!gap)
            gap = posto->add<LayoutSpacing>();
        gap->before = *prima;
    }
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
            posto->add<LayoutSpacing>()->before = a.spazio;
            auto* normali = posto->add<MarginiPosto>();
            normali->margine = a.margine;
            normali->spazio = a.spazio;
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

Object* Posa(Engine& engine, Object* area, Cursore& cursore, const std::string& parola, FineRiga fine,
             bool unita) {
    auto mostra = [&](int r, int k, bool unisci) -> Object* {
        Object* posto = Posto(area, r, k);
        if (!posto)
            return nullptr;
        Object* riga = Riga(area, r);
        const Margini m = MarginiNormali(posto);
        Object* prima = k > 0 ? Posto(area, r, k - 1) : nullptr;
        // The word before keeps its right margin unless this one is joined to it.
        if (prima)
            ImpostaMargini(prima, std::nullopt, unisci ? kMargineUnito : m.destro, std::nullopt);
        ImpostaMargini(posto, unisci && prima ? kMargineUnito : m.sinistro, m.destro,
                       unisci && prima ? 0.0f : m.prima);
        riga->set_active(true);
        posto->set_active(true);
        ScriviParola(posto, parola);
        ColoriNormali(posto);
        engine.rebuild_layout(riga);
        return posto;
    };
    auto oltre = [&](Object* posto) {
        const float x = posto->rect().anchored_position.x;
        return fine.bordoDestro ? x + posto->rect_size().x / 2 > fine.limite : x > fine.limite;
    };
    Object* posto = mostra(cursore.riga, cursore.posto, unita);
    if (!posto) {
        log_warning("sentence area: no row left for the word '" + parola + "'");
        return nullptr;
    }
    if (oltre(posto)) {
        // The row ends here; the word starts the next one (and the word before keeps its margin).
        posto->set_active(false);
        if (Object* prima = Posto(area, cursore.riga, cursore.posto - 1))
            ImpostaMargini(prima, std::nullopt, MarginiNormali(prima).destro, std::nullopt);
        engine.rebuild_layout(Riga(area, cursore.riga));
        cursore = {cursore.riga + 1, 0};
        posto = mostra(cursore.riga, cursore.posto, false);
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
                             FineRiga fine, const std::vector<bool>& unite) {
    Svuota(area);
    Cursore c;
    std::vector<Object*> posti;
    posti.reserve(parole.size());
    auto unita = [&](std::size_t i) { return i < unite.size() && unite[i]; };
    auto riga = [](Object* p) { return p ? p->parent() : nullptr; };
    for (std::size_t i = 0; i < parole.size(); ++i) {
        posti.push_back(Posa(engine, area, c, parole[i], fine, unita(i)));
        // A joined word that had to start a row takes the words it is joined to with it ("l’" never ends a
        // row apart from its word, nor a word apart from its full stop), unless they already start theirs.
        if (!unita(i) || !posti[i] || posti[i]->name() != "Posto0" || !posti[i - 1] ||
            riga(posti[i - 1]) == riga(posti[i]))
            continue;
        std::size_t j = i - 1;
        while (j > 0 && unita(j) && posti[j - 1] && riga(posti[j - 1]) == riga(posti[j]))
            --j;
        if (posti[j]->name() == "Posto0")
            continue;
        Object* vecchia = riga(posti[j]);
        for (std::size_t k = j; k < i; ++k)
            posti[k]->set_active(false);
        posti[i]->set_active(false);
        engine.rebuild_layout(vecchia);
        if (Object* ultima = vecchia->child(static_cast<std::size_t>(posti[j]->sibling_index() - 1)))
            ImpostaMargini(ultima, std::nullopt, MarginiNormali(ultima).destro, std::nullopt);
        engine.rebuild_layout(vecchia);
        c = {c.riga - (c.posto == 0 ? 1 : 0), 0};
        for (std::size_t k = j; k <= i; ++k)
            posti[k] = Posa(engine, area, c, parole[k], fine, k > j && unita(k));
    }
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
