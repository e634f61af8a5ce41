/*
 * Builds an on-screen keyboard from rows of key data and finds, relabels and binds its keys
 * afterwards. Costruisci lays out the rows and stores both labels of a key in a TastoTastiera on
 * the key object. The later functions take just the keyboard object: they go through its first
 * child to the rows and keys, and read that component to tell keys from other objects and letters
 * from special keys. The order of children made here is therefore what the lookups by index rely
 * on.
 */
#include "shell/esercizio/tastiera.h"

#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/utf8.h"
#include "shell/platform/unicode.h"
#include "shell/widgets/disegno.h"
#include "shell/widgets/ui.h"

#include <algorithm>

namespace nubio::tastiera {

namespace {

constexpr std::string_view kRighe = "Righe";

// A key of width k spans k units and the k - 1 gaps between them, so a wide key keeps the letter keys of
// the other rows in their columns.
float LarghezzaTasto(const DefinizioneTasto& t, const DefinizioneTastiera& d) {
    // With the default sizes a key of width 2 takes 2 * 120 + 1 * 14 = 254 units, just what two
    // letter keys and their gap take.
    return t.larghezza * d.tasto.x + (t.larghezza - 1) * d.spazio.x;
}

float LarghezzaRiga(const std::vector<DefinizioneTasto>& riga, const DefinizioneTastiera& d) {
    float w = 0;
    for (const DefinizioneTasto& t : riga)
        w += LarghezzaTasto(t, d);
    // Three default letter keys give 360 + 2 * 14 = 388. The max keeps an empty row at 0 instead
    // of minus one gap.
    return w + std::max(0.0f, static_cast<float>(riga.size()) - 1) * d.spazio.x;
}

} // namespace

std::string Maiuscola(std::string_view testo) {
    return utf8_encode(upper_text(utf8_decode(testo)));
}

std::vector<DefinizioneTasto> Lettere(std::string_view lettere) {
    std::vector<DefinizioneTasto> riga;
    std::size_t i = 0;
    while (i < lettere.size()) {
        // After the last label find returns npos, which min turns into the end of the text, so
        // that label is cut like the others and the loop then ends.
        const std::size_t fine = std::min(lettere.find(' ', i), lettere.size());
        // Leading or doubled spaces give an empty piece, which makes no key.
        if (fine > i) {
            DefinizioneTasto t;
            t.minuscola = std::string(lettere.substr(i, fine - i));
            riga.push_back(std::move(t));
        }
        i = fine + 1;
    }
    return riga;
}

Object* Costruisci(Object& parent, std::string nome, const RectTransform& rect,
                   const DefinizioneTastiera& d) {
    Object* tastiera = disegno::Carta(parent, std::move(nome), rect, d.sfondo, d.raggio);
    Object* righe = make_panel(*tastiera, std::string(kRighe), RectTransform::stretch());
    const int n = static_cast<int>(d.righe.size());
    const float altezza = n * d.tasto.y + std::max(0, n - 1) * d.spazio.y;
    for (int r = 0; r < n; ++r) {
        const auto& definizione = d.righe[static_cast<std::size_t>(r)];
        // Rows from the top, the block of rows centred in the keyboard.
        const float y = altezza / 2 - d.tasto.y / 2 - r * (d.tasto.y + d.spazio.y);
        Object* riga =
            make_panel(*righe, "Riga" + std::to_string(r),
                       RectTransform::at({0.5f, 0.5f}, {0, y}, {LarghezzaRiga(definizione, d), d.tasto.y}));
        float x = 0;
        for (const DefinizioneTasto& t : definizione) {
            const float w = LarghezzaTasto(t, d);
            const std::string nomeTasto = t.nome.empty() ? t.minuscola : t.nome;
            Object* tasto = disegno::Pulsante(*riga, nomeTasto, disegno::Riquadro(x, 0, w, d.tasto.y),
                                              t.minuscola, t.colore.value_or(d.coloreTasto),
                                              t.coloreTesto.value_or(d.coloreTestoTasto), d.dimensioneTesto);
            // Labels are shown as written: "<" is a key, not the start of a tag.
            if (auto* testo = ui::TestoDi(tasto->find_child("Text")))
                testo->rich_text = false;
            auto* etichette = tasto->add<TastoTastiera>();
            etichette->minuscola = t.minuscola;
            // A special key gets its one label twice, and an explicit capital wins over the
            // computed one.
            etichette->maiuscola =
                t.speciale ? t.minuscola : (t.maiuscola.empty() ? Maiuscola(t.minuscola) : t.maiuscola);
            etichette->speciale = t.speciale;
            if (!t.immagine.empty()) {
                const float lato = std::min(w, d.tasto.y) * 0.7f;
                Object* icona =
                    make_image(*tasto, "Icona", RectTransform::at({0.5f, 0.5f}, {0, 0}, {lato, lato}),
                               t.immagine, Color{1, 1, 1, 1});
                // The picture lies over the button, so it must not catch the pointer in the key's
                // place.
                icona->get<Image>()->raycast_target = false;
                icona->get<Image>()->preserve_aspect = true;
            }
            x += w + d.spazio.x;
        }
    }
    return tastiera;
}

Object* Righe(Object* tastiera) {
    Object* righe = ui::Figlio(tastiera, 0);
    // The name is checked as well as the position, so an object whose first child is something
    // else counts as having no rows.
    return righe && righe->name() == kRighe ? righe : nullptr;
}

Object* Riga(Object* tastiera, int riga) {
    return ui::Figlio(Righe(tastiera), riga);
}

Object* TastoIn(Object* tastiera, int riga, int indice) {
    return ui::Figlio(Riga(tastiera, riga), indice);
}

std::vector<Object*> Tasti(Object* tastiera) {
    std::vector<Object*> tasti;
    Object* righe = Righe(tastiera);
    // A missing row holder ends the loop at once and gives an empty list, which Tasto,
    // ImpostaMaiuscole and Collega then simply walk over.
    for (std::size_t r = 0; righe && r < righe->child_count(); ++r) {
        Object* riga = righe->child(r);
        for (std::size_t i = 0; i < riga->child_count(); ++i)
            if (riga->child(i)->get<TastoTastiera>())
                tasti.push_back(riga->child(i));
    }
    return tasti;
}

Object* Tasto(Object* tastiera, std::string_view nome) {
    for (Object* t : Tasti(tastiera))
        if (t->name() == nome)
            return t;
    return nullptr;
}

void ImpostaMaiuscole(Object* tastiera, bool maiuscole) {
    for (Object* t : Tasti(tastiera))
        if (const auto* e = t->get<TastoTastiera>(); e && !e->speciale)
            ui::ScriviTesto(t->find_child("Text"), e->Etichetta(maiuscole));
}

std::string Etichetta(Object* tasto) {
    return ui::LeggiTesto(tasto ? tasto->find_child("Text") : nullptr);
}

void Collega(Object* tastiera, std::function<void(Object* tasto)> lettera,
             std::function<void(Object* tasto)> speciale) {
    for (Object* t : Tasti(tastiera)) {
        const bool èSpeciale = t->get<TastoTastiera>()->speciale;
        const auto& azione = èSpeciale ? speciale : lettera;
        if (!azione)
            continue;
        // The handler keeps its own copy of the action, since the parameters are gone by the time
        // a key is tapped.
        if (Button* b = ui::Pulsante(t))
            b->on_click.add([azione, t] { azione(t); });
    }
}

} // namespace nubio::tastiera
