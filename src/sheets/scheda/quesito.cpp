// A sheet's page on its template: filling, the child's answers, marking, counting and the matching lines.

#include "sheets/scheda/quesito.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/ui_line.h"
#include "engine/ui/widgets.h"
#include "sheets/scheda/gestore_scheda.h"
#include "shell/widgets/ui.h"

namespace nubio {

using regole_quesito::Colore;
using regole_quesito::Marcatura;
using regole_quesito::Pagina;
using regole_quesito::Tipologia;

namespace {

const Color kNonSpuntato = Quesito::kCartaOpzione;
const Color kSpuntato = Color::rgb255(255, 224, 178);
const Color kSegnoSpento = Color::rgb255(205, 214, 228);

// A null object gives null, so the result of a failed child lookup can be passed straight in and
// the helpers below simply do nothing.
Toggle* ToggleDi(Object* o) {
    return o ? o->get_in_children<Toggle>(true) : nullptr;
}

Image* ImmagineDi(Object* o) {
    return o ? o->get_in_children<Image>(true) : nullptr;
}

// A missing toggle reads as not ticked, which lets Leggi() fill its lists without testing each
// widget.
bool Acceso(Object* o) {
    Toggle* t = ToggleDi(o);
    return t && t->is_on();
}

void Colora(Image* img, Color c) {
    if (img)
        img->color = c;
}

void Scrivi(Object* o, const std::string& testo) {
    if (Text* t = o ? o->get_in_children<Text>(true) : nullptr)
        t->text = testo;
}

void Blocca(Object* o) {
    if (Toggle* t = ToggleDi(o))
        t->interactable = false;
}

// Everything but Verde comes out red, Nessuno included, so callers test for Nessuno before they
// ask for a colour.
Color ColoreScheda(Colore c) {
    return c == Colore::Verde ? Quesito::kVerdeScheda : Quesito::kRossoScheda;
}

} // namespace

// Riempi() and start() both branch on `tipo`, so this has to run before either of them.
void Quesito::TipoDalNome() {
    tipo = regole_quesito::DaNomePagina(object()->name());
}

// Child 1 holds the question on every type but VF, where the children from 1 on are the statement
// slots instead.
Object* Quesito::Elemento() const {
    return ui::Figlio(object(), 1);
}

Object* Quesito::Area() const {
    return ui::Figlio(object(), 2);
}

Object* Quesito::Opzione(int i) const {
    return ui::Figlio(Area(), i);
}

Object* Quesito::ToggleOpzione(int i) const {
    return ui::Figlio(Opzione(i), 0);
}

// The path is answer area, column 0, item i, then the item's child 0. This object's name matters:
// once the item is linked it holds the link itself.
Object* Quesito::ToggleSinistro(int i) const {
    return ui::Figlio(ui::Figlio(ui::Figlio(Area(), 0), i), 0);
}

Object* Quesito::ToggleDestro(int i) const {
    return ui::Figlio(ui::Figlio(ui::Figlio(Area(), 1), i), 0);
}

// Lines are hung under the page's "Linee" child when the template has one, otherwise directly
// under the page.
Object* Quesito::Livello() {
    Object* linee = object()->find_child("Linee");
    return linee ? linee : object();
}

void Quesito::ScriviElemento(const Quesiti::Riga& r) {
    Object* e = Elemento();
    if (!e)
        return;
    // The right answer is kept as the object's name and Leggi() takes it back from there as
    // `chiave`. Renaming this object after filling would change how the page is marked.
    e->set_name(r.corretta);
    Scrivi(e, r.domanda);
}

void Quesito::ScriviOpzione(int i, const std::string& testo) {
    Object* o = Opzione(i);
    if (!o)
        return;
    // The answer's text: the option's first text (the toggle and the markers carry none).
    for (std::size_t k = 0; k < o->child_count(); ++k)
        if (Text* t = o->child(k)->get<Text>()) {
            t->text = testo;
            return;
        }
    // None of the direct children carries a text, so the search goes on through the whole option.
    Scrivi(o, testo);
}

void Quesito::ImmagineOpzione(int i, const std::string& file) {
    if (Image* img = ImmagineDi(ui::Figlio(ToggleOpzione(i), 1)))
        img->sprite = std::string(kCartellaImmagini) + file;
}

// The layout follows `tipo`, set earlier from the page's name, while the row's own type only
// decides `valida_`. A VF page takes one row per slot and ignores rows beyond kSlotVF; the other
// types read the first row alone. An empty list leaves the page as it was.
void Quesito::Riempi(const std::vector<const Quesiti::Riga*>& righe) {
    if (righe.empty() || !righe.front())
        return;
    const Quesiti::Riga& r = *righe.front();
    idQuesito_ = r.id_quesito;
    // Leggi() passes this flag on to the rules, where false makes the page wrong when marked and
    // worth 0 when counted.
    valida_ = regole_quesito::DaNome(r.tipo).has_value();
    if (!valida_)
        log_warning("Scheda: the question " + r.id_quesito + " has the type '" + r.tipo +
                    "', none of the eight; its page cannot be right");
    const std::string cartella(kCartellaImmagini);
    auto mostra = [this](int i, bool visibile) { ui::Mostra(Opzione(i), visibile); };
    switch (tipo) {
    case Tipologia::VF:
        for (std::size_t i = 0; i < righe.size() && i < regole_quesito::kSlotVF; ++i) {
            // Slots start at child 1, so row 0 fills child 1, row 1 fills child 2 and so on.
            Object* slot = ui::Figlio(object(), static_cast<int>(i) + 1);
            if (!slot)
                continue;
            slot->set_name(righe[i]->corretta);
            Scrivi(ui::Figlio(slot, 0), righe[i]->domanda);
            // Only slots that received a row are switched on here. Marking and SlotMostrati() go
            // by what is shown, so this decides how many statements count.
            slot->set_active(true);
        }
        break;
    case Tipologia::RMTT: {
        ScriviElemento(r);
        const std::string ris[8] = {r.ris1, r.ris2, r.ris3, r.ris4, r.ris5, r.ris6, r.ris7, r.ris8};
        for (int i = 0; i < 8; ++i) {
            ScriviOpzione(i, ris[i]);
            // Options 5 to 8 appear or vanish together, and `ris5` alone decides. With `ris5`
            // empty four options stay shown, and a key naming option 5 is then reported as outside
            // them.
            mostra(i, i < 4 || !r.ris5.empty());
        }
        break;
    }
    case Tipologia::SMTT:
    case Tipologia::SMIT:
        ScriviElemento(r);
        ScriviOpzione(0, r.ris1);
        ScriviOpzione(1, r.ris2);
        ScriviOpzione(2, r.ris3);
        ScriviOpzione(3, r.ris4);
        // The third and fourth options form a pair ruled by `ris3`: when it is empty the question
        // has just two choices.
        mostra(2, !r.ris3.empty());
        mostra(3, !r.ris3.empty());
        if (tipo == Tipologia::SMIT)
            if (Image* img = ImmagineDi(ui::Figlio(ui::Figlio(Elemento(), 1), 0)))
                img->sprite = cartella + r.img_domanda;
        break;
    case Tipologia::SMTI:
        ScriviElemento(r);
        ImmagineOpzione(0, r.ris1);
        ImmagineOpzione(1, r.ris2);
        ImmagineOpzione(2, r.ris3);
        ImmagineOpzione(3, r.ris4);
        mostra(2, !r.ris3.empty());
        mostra(3, !r.ris3.empty());
        break;
    case Tipologia::CTT44:
    case Tipologia::CTT42:
    case Tipologia::CTI42: {
        ScriviElemento(r);
        const std::string sinistre[4] = {r.ris1, r.ris2, r.ris3, r.ris4};
        for (int i = 0; i < 4; ++i)
            Scrivi(ui::Figlio(ui::Figlio(ui::Figlio(Area(), 0), i), 1), sinistre[i]);
        const std::string destre[4] = {r.ris5, r.ris6, r.ris7, r.ris8};
        // The right column takes its entries from `ris5` on: all four for CTT44, only `ris5` and
        // `ris6` for the two types with a short column.
        for (int i = 0; i < regole_quesito::Destre(tipo); ++i) {
            // Here the right column holds pictures, so the row's field is a file name and goes to
            // the image inside the toggle, not to a text.
            if (tipo == Tipologia::CTI42) {
                if (Image* img = ImmagineDi(ui::Figlio(ui::Figlio(ToggleDestro(i), 0), 0)))
                    img->sprite = cartella + destre[i];
            } else {
                Scrivi(ui::Figlio(ui::Figlio(ui::Figlio(Area(), 1), i), 1), destre[i]);
            }
        }
        break;
    }
    }
}

void Quesito::Zoom(Object* immagine) {
    Object* gestore = engine().find_any("GestoreScheda");
    GestoreScheda* g = gestore ? gestore->get<GestoreScheda>() : nullptr;
    Image* img = immagine ? immagine->get<Image>() : nullptr;
    // The sprite is read at the click, not when the button was wired, so the zoom shows whatever
    // picture the page holds by then.
    if (g && img)
        g->AttivaZoom(img->sprite);
}

// The listeners keep plain pointers to images and toggles looked up once here, so the page's child
// tree must not be rebuilt afterwards. An image that was not found stays null and Colora() skips
// it.
void Quesito::start() {
    // The zoom buttons, the tick looks and the matching toggles, wired when the page is first shown.
    auto zoom = [this](Object* bottone, Object* immagine) {
        if (Button* b = bottone ? bottone->get<Button>() : nullptr)
            b->on_click.add([this, immagine] { Zoom(immagine); });
    };
    // A ticked answer looks ticked: the card (or the true/false mark) in the light orange of a choice.
    auto aspetto = [](Object* o, std::function<void(bool)> cambia) {
        if (Toggle* t = ToggleDi(o))
            t->on_value_changed.add(std::move(cambia));
    };
    switch (tipo) {
    case Tipologia::SMTT:
    case Tipologia::SMIT:
        for (int i = 0; i < 4; ++i) {
            Image* carta = ImmagineDi(ToggleOpzione(i));
            aspetto(ToggleOpzione(i), [carta](bool on) { Colora(carta, on ? kSpuntato : kNonSpuntato); });
        }
        if (tipo == Tipologia::SMIT) {
            Object* img = ui::Figlio(ui::Figlio(Elemento(), 1), 0);
            zoom(ui::Figlio(img, 0), img);
        }
        break;
    case Tipologia::SMTI:
        for (int i = 0; i < 4; ++i) {
            // A picture answer changes in two places: the tick is child 0 of the toggle, and the
            // frame is the first image found from the toggle itself. The picture proper, child 1,
            // keeps its colour.
            Image* spunta = ImmagineDi(ui::Figlio(ToggleOpzione(i), 0));
            Image* cornice = ImmagineDi(ToggleOpzione(i));
            aspetto(ToggleOpzione(i), [spunta, cornice](bool on) {
                Colora(spunta, on ? kOrange : kSegnoSpento);
                Colora(cornice, on ? kSpuntato : kNonSpuntato);
            });
            zoom(Opzione(i) ? Opzione(i)->find_descendant("ZoomButton") : nullptr,
                 ui::Figlio(ToggleOpzione(i), 1));
        }
        break;
    case Tipologia::RMTT:
        for (int i = 0; i < 8; ++i) {
            Object* o = Opzione(i);
            // Only options shown at this moment get a listener, so Riempi() must already have
            // hidden the unused ones and shown the others.
            if (!ui::Mostrato(o))
                continue;
            Image* propria = o->get<Image>();
            Image* segno = ImmagineDi(ToggleOpzione(i));
            aspetto(ToggleOpzione(i), [propria, segno](bool on) {
                // The two images swap places: ticking makes the option's own image transparent and
                // lets the toggle's image show in orange, unticking does the reverse.
                // SegnaMultipla() relies on the same pair.
                if (propria)
                    propria->color.a = on ? 0.f : 1.f;
                Colora(segno, on ? kSpuntato : Color{kSpuntato.r, kSpuntato.g, kSpuntato.b, 0});
            });
        }
        break;
    case Tipologia::VF:
        for (int s = 1; s <= regole_quesito::kSlotVF; ++s)
            for (int k = 0; k < 2; ++k) {
                // In each slot, child 1 holds the pair of toggles: k = 0 is true and k = 1 is
                // false, the order in which Leggi() reads them.
                Object* t = ui::Figlio(ui::Figlio(ui::Figlio(object(), s), 1), k);
                Image* segno = ImmagineDi(ui::Figlio(ui::Figlio(t, 0), 0));
                aspetto(t, [segno](bool on) { Colora(segno, on ? kOrange : kSegnoSpento); });
            }
        break;
    case Tipologia::CTT44:
    case Tipologia::CTT42:
    case Tipologia::CTI42:
        for (int colonna = 0; colonna < 2; ++colonna) {
            Object* c = ui::Figlio(Area(), colonna);
            for (std::size_t i = 0; c && i < c->child_count(); ++i) {
                Object* voce = c->child(i);
                Object* t = ui::Figlio(voce, 0);
                Toggle* toggle = ToggleDi(t);
                if (!toggle)
                    continue;
                Image* segno = t->get<Image>();
                // This runs for switching off as well as on. The colour follows both, while
                // GestoreCollegamenti() returns at once for a toggle that is off.
                toggle->on_value_changed.add([this, toggle, segno](bool on) {
                    Colora(segno, on ? kSpuntato : Color{1, 1, 1, 1});
                    GestoreCollegamenti(toggle);
                });
                // The card beside the connector works it too.
                for (Object* carta : {voce->find_child("Carta"), ui::Figlio(t, 0)})
                    if (Button* b = carta ? carta->get<Button>() : nullptr)
                        b->on_click.add([toggle] {
                            // The card changes the toggle from code, so the lock set by Blocca()
                            // has to be tested here, or a tap on the card could still alter a
                            // marked page.
                            if (toggle->is_interactable())
                                toggle->set_is_on(!toggle->is_on());
                        });
                if (tipo == Tipologia::CTI42 && colonna == 1)
                    zoom(voce->find_child("ZoomButton"), ui::Figlio(ui::Figlio(t, 0), 0));
            }
        }
        break;
    }
}

// The line holds the two objects it joins, not their positions. Callers keep the returned object
// in `linee_` or `soluzioni_`, which is how they find it again instead of drawing another.
Object* Quesito::NuovaLinea(const std::string& nome, Object* da, Object* a, Color colore, bool tratteggiata) {
    Object* o = make_panel(*Livello(), nome, RectTransform::stretch());
    UiLine* l = o->add<UiLine>();
    l->from = da;
    l->to = a;
    l->start_width = l->end_width = kLarghezzaLinea;
    l->start_color = l->end_color = colore;
    if (tratteggiata)
        l->texture = std::string(kTratteggio);
    return o;
}

// Links are made in two taps, in either order. Suppose the child taps the left item at position 1:
// nothing is on across, so it waits. A tap on the right toggle named "7" then finds it, draws or
// moves the line of position 1, names the left toggle "2,7" and switches both off.
void Quesito::GestoreCollegamenti(Toggle* toccato) {
    if (!toccato || !toccato->is_on())
        return;
    Object* t = toccato->object();
    Object* voce = t->parent();
    Object* colonna = voce ? voce->parent() : nullptr;
    // The column is recognised by name two levels above the toggle; a toggle placed anywhere else
    // makes no link.
    if (!colonna || (colonna->name() != "ToggleGroup1" && colonna->name() != "ToggleGroup2"))
        return;
    const bool daSinistra = colonna->name() == "ToggleGroup1";
    Object* altra = ui::Figlio(Area(), daSinistra ? 1 : 0);
    ToggleGroup* gruppo = altra ? altra->get<ToggleGroup>() : nullptr;
    if (!gruppo)
        return;
    const std::vector<Toggle*> accesi = gruppo->active_toggles();
    if (accesi.empty())
        return; // the tapped toggle waits, on, for one of the other column
    // Whichever side was tapped last, the pair is put in left-to-right order, because the line and
    // the name both belong to the left item.
    Toggle* sinistro = daSinistra ? toccato : accesi.front();
    Toggle* destro = daSinistra ? accesi.front() : toccato;
    Object* ts = sinistro->object();
    // The item's place among its siblings is its index in `linee_`, so it is checked against
    // kSinistre before use.
    const int posizione = ts->parent() ? ts->parent()->sibling_index() : 0;
    if (posizione < 0 || posizione >= regole_quesito::kSinistre)
        return;
    // Held by reference, so a line created below is stored in the array. Each left item has one
    // place here, hence one line at most, while several left items may lead to the same right one.
    Object*& linea = linee_[static_cast<std::size_t>(posizione)];
    if (!linea)
        linea = NuovaLinea("Linea" + std::to_string(posizione + 1), ts, destro->object(), kArancione, false);
    if (UiLine* l = linea->get<UiLine>()) {
        // Linking a left item again moves its existing line to the new right item and gives it
        // back the plain orange look.
        l->to = destro->object();
        l->start_color = l->end_color = kArancione;
        l->texture.clear();
    }
    // The name is the recorded answer. A later link of the same item overwrites it, and Leggi()
    // collects the four names for marking.
    ts->set_name(regole_quesito::NomeCollegamento(posizione, destro->object()->name()));
    // Both go off so that the next tap starts a new pair; the line and the name are what remains
    // of the link.
    sinistro->set_is_on(false);
    destro->set_is_on(false);
}

int Quesito::SlotMostrati() {
    int n = 0;
    for (int s = 1; s <= regole_quesito::kSlotVF; ++s)
        if (ui::Mostrato(ui::Figlio(object(), s)))
            ++n;
    return n;
}

// Everything the rules need is copied into a plain Pagina, read according to `tipo`. The lists are
// filled in slot order, so the same index means the same statement or option in each of them.
Pagina Quesito::Leggi() {
    Pagina p;
    p.tipo = tipo;
    p.valida = valida_;
    switch (tipo) {
    case Tipologia::VF:
        for (int s = 1; s <= regole_quesito::kSlotVF; ++s) {
            Object* slot = ui::Figlio(object(), s);
            Object* coppia = ui::Figlio(slot, 1);
            // A missing slot still adds an entry, an empty name, which keeps the four lists in
            // step.
            p.nomiVF.push_back(slot ? slot->name() : std::string());
            p.mostrati.push_back(ui::Mostrato(slot));
            p.spunte.push_back(Acceso(ui::Figlio(coppia, 0)));
            p.spunteF.push_back(Acceso(ui::Figlio(coppia, 1)));
        }
        break;
    case Tipologia::SMTT:
    case Tipologia::SMIT:
    case Tipologia::SMTI:
    case Tipologia::RMTT: {
        p.chiave = Elemento() ? Elemento()->name() : std::string();
        const int n =
            tipo == Tipologia::RMTT ? regole_quesito::kOpzioniMultiple : regole_quesito::kOpzioniScelta;
        for (int i = 0; i < n; ++i) {
            p.mostrati.push_back(ui::Mostrato(Opzione(i)));
            p.spunte.push_back(Acceso(ToggleOpzione(i)));
        }
        break;
    }
    case Tipologia::CTT44:
    case Tipologia::CTT42:
    case Tipologia::CTI42:
        p.chiave = Elemento() ? Elemento()->name() : std::string();
        for (int i = 0; i < regole_quesito::kSinistre; ++i) {
            Object* t = ToggleSinistro(i);
            p.sinistre.push_back(t ? t->name() : std::string());
        }
        break;
    }
    return p;
}

void Quesito::SegnaVF(const Marcatura& m) {
    for (int s = 1; s <= regole_quesito::kSlotVF; ++s) {
        Object* coppia = ui::Figlio(ui::Figlio(object(), s), 1);
        Object* v = ui::Figlio(coppia, 0);
        Object* f = ui::Figlio(coppia, 1);
        // Both toggles are locked before the colour is looked at, so slots without a colour are
        // locked too.
        Blocca(v);
        Blocca(f);
        const Colore c = m.colori[static_cast<std::size_t>(s - 1)];
        if (c == Colore::Nessuno)
            continue;
        // The colour goes on the true mark if that is ticked and on the false mark otherwise. A
        // statement left unanswered therefore shows red on the false mark.
        Object* segnato = Acceso(v) ? v : f;
        Colora(ImmagineDi(ui::Figlio(ui::Figlio(segnato, 0), 0)), c == Colore::Verde ? kVerde : kRosso);
    }
}

void Quesito::SegnaScelta(const Marcatura& m) {
    for (int i = 0; i < regole_quesito::kOpzioniScelta; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        Object* t = ToggleOpzione(i);
        Blocca(t);
        if (tipo == Tipologia::SMTI) {
            // The tick turns green or red; a missed right picture gets its frame green.
            if (m.colori[k] != Colore::Nessuno)
                Colora(ImmagineDi(ui::Figlio(t, 0)), ColoreScheda(m.colori[k]));
            if (m.marcatori[k])
                Colora(t ? t->get<Image>() : nullptr, kVerdeScheda);
            continue;
        }
        if (m.colori[k] != Colore::Nessuno)
            Colora(ImmagineDi(t), ColoreScheda(m.colori[k]));
        // Child 1 of the option is the marker pointing out the right answer the child missed; it
        // is only ever shown here, not hidden again.
        if (m.marcatori[k])
            ui::Mostra(ui::Figlio(Opzione(i), 1), true);
    }
}

void Quesito::SegnaMultipla(const Marcatura& m) {
    for (int i = 0; i < regole_quesito::kOpzioniMultiple; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        Object* o = Opzione(i);
        Object* t = ToggleOpzione(i);
        Blocca(t);
        if (m.colori[k] != Colore::Nessuno)
            Colora(t ? t->get<Image>() : nullptr, ColoreScheda(m.colori[k]));
        // The option's own image is made transparent so that the coloured image of the toggle is
        // the one seen.
        if (m.nascoste[k])
            if (Image* propria = o ? o->get<Image>() : nullptr)
                propria->color.a = 0;
        if (m.marcatori[k])
            ui::Mostra(ui::Figlio(o, 1), true);
    }
}

void Quesito::SegnaCollegamenti(const Marcatura& m) {
    for (int i = 0; i < regole_quesito::kSinistre; ++i) {
        const Colore c = m.colori[static_cast<std::size_t>(i)];
        Object* linea = linee_[static_cast<std::size_t>(i)];
        UiLine* l = linea ? linea->get<UiLine>() : nullptr;
        // Only a left item that was linked has a line to recolour; an item left alone gets its
        // solution line from the loop below.
        if (l && c != Colore::Nessuno)
            l->start_color = l->end_color = ColoreScheda(c);
    }
    for (const regole_quesito::Soluzione& s : m.soluzioni) {
        Object* da = ToggleSinistro(s.sinistra);
        Object* a = ToggleDestro(s.destra);
        if (!da || !a)
            continue;
        // A second marking finds its solution line already drawn.
        Object*& linea = soluzioni_[{s.sinistra, s.destra}];
        // The name counts from the key's numbers: left 1 and right 2, both from zero, give
        // "Soluzione2_7".
        if (!linea)
            linea =
                NuovaLinea("Soluzione" + std::to_string(s.sinistra + 1) + "_" + std::to_string(s.destra + 5),
                           da, a, kVerdeScheda, true);
    }
    for (int colonna = 0; colonna < 2; ++colonna) {
        Object* c = ui::Figlio(Area(), colonna);
        for (std::size_t i = 0; c && i < c->child_count(); ++i) {
            Object* voce = c->child(i);
            Blocca(ui::Figlio(voce, 0));
            // The cards' buttons are switched off along with the toggles. Zoom buttons are not
            // touched, so pictures can still be enlarged on a marked page.
            for (Object* carta : {voce->find_child("Carta"), ui::Figlio(ui::Figlio(voce, 0), 0)})
                if (Button* b = carta ? carta->get<Button>() : nullptr)
                    b->interactable = false;
        }
    }
}

std::pair<bool, int> Quesito::Segna(Tipologia tipoRiga) {
    // Marked as the row's type says (the page was made from it, so the two agree).
    const Tipologia proprio = tipo;
    // Leggi() reads through the member `tipo`, so the row's type is put there for that one call
    // and the page's own type restored right after. The lists in `m` then have the lengths that
    // the branch chosen below expects.
    tipo = tipoRiga;
    const Pagina p = Leggi();
    tipo = proprio;
    const Marcatura m = regole_quesito::Segna(p);
    // A faulty key is told once, not at every pass over the page.
    if (!m.errore.empty() && valida_ && !avvisato_) {
        avvisato_ = true;
        log_warning("Scheda: page '" + object()->name() + "' (question " + idQuesito_ + "): " + m.errore);
    }
    switch (tipoRiga) {
    case Tipologia::VF:
        SegnaVF(m);
        break;
    case Tipologia::SMTT:
    case Tipologia::SMIT:
    case Tipologia::SMTI:
        SegnaScelta(m);
        break;
    case Tipologia::RMTT:
        SegnaMultipla(m);
        break;
    case Tipologia::CTT44:
    case Tipologia::CTT42:
    case Tipologia::CTI42:
        SegnaCollegamenti(m);
        break;
    }
    return {m.giusta, m.righe};
}

// Adds to the caller's total without resetting it. A VF page can add one for each statement, the
// other types at most one. Marking changes neither ticks nor link names, so the count is the same
// before and after Segna().
void Quesito::VerificaRisposte(int& corretta) {
    corretta += regole_quesito::Conta(Leggi());
}

} // namespace nubio
