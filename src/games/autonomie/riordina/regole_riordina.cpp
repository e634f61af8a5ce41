/*
 * Computes the choices and measurements of a trial without keeping state: randomness comes from
 * the caller's generator and results depend otherwise on the arguments and constant tables. The id
 * ranges in IdDi feed both the draws and the lookup of an id's room, while DepositoGiusto carries
 * its own limits, so a changed range must be changed in both. The numeric values of the room and
 * place enums index the tables and the room states, so their order is part of the data.
 */
#include "games/autonomie/riordina/regole_riordina.h"

#include "shell/platform/random.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace nubio::riordina {
namespace {

std::size_t I(Stanza s) {
    return static_cast<std::size_t>(s);
}

// Looks only at the first `fino` entries, so the -1 filler behind them is not compared. `fino`
// must not exceed the list's size.
bool Presente(const std::vector<int>& lista, std::size_t fino, int id) {
    return std::find(lista.begin(), lista.begin() + static_cast<std::ptrdiff_t>(fino), id) !=
           lista.begin() + static_cast<std::ptrdiff_t>(fino);
}

// The slots of the three rooms, 0 to 17.
const Vec2 kPostiBagno[18] = {
    {-4.3f, 4.3f},  {-4.1f, 2.6f},   {-1.55f, 1.7f}, {2.4f, 2.4f},    {5.25f, -0.55f}, {-3, -3.5f},
    {5.5f, 3.3f},   {2.5f, -3.2f},   {2.45f, 3.95f}, {-0.85f, -4.2f}, {-1.45f, 0.25f}, {2.4f, 1},
    {5.25f, 1.55f}, {-0.2f, -2.75f}, {2.2f, -0.7f},  {-4.4f, 0.9f},   {5, -4},         {-5, -4.4f}};
const Vec2 kPostiCucina[18] = {
    {-4.9f, 2.5f},  {-3.3f, -0.8f},  {-0.1f, -0.81f}, {-0.9f, -3.3f}, {4.9f, -0.8f},   {2.65f, 1.3f},
    {4.55f, -3.4f}, {-4.8f, -4.2f},  {2.2f, -3.35f},  {0.85f, 2},     {0.75f, -4.35f}, {-1.55f, 2.42f},
    {4.7f, 1.31f},  {-3.1f, -3.32f}, {3.6f, 0.26f},   {1.8f, -0.83f}, {3.5f, -4.3f},   {-2, -4.3f}};
const Vec2 kPostiLetto[18] = {
    {-3.6f, 2.38f},  {-3.6f, -1.8f},  {-4, -4},      {3.2f, -0.7f},   {4.15f, -2.65f}, {4.3f, 0.4f},
    {-1.5f, -1.15f}, {3, -3.9f},      {1.8f, 2.34f}, {0.1f, 2.335f},  {-1.5f, 2.34f},  {1.3f, -2.65f},
    {3.745f, 2.87f}, {-3.9f, -0.24f}, {1.3f, -1.3f}, {-2.1f, -2.67f}, {4.4f, -4.2f},   {2.8f, 0.37f}};

// Ids whose glow is lowered by 0.4; an id missing here gets its glow at the slot's centre.
constexpr int kIdBagliore[] = {0, 7, 10, 11, 12, 13, 56, 67, 68, 101, 111, 112, 114, 115, 116, 117};

} // namespace

Luogo LuogoDi(Stanza stanza) {
    switch (stanza) {
    case Stanza::Bagno:
        return Luogo::Bagno;
    case Stanza::Cucina:
        return Luogo::Cucina;
    default:
        return Luogo::Letto;
    }
}

Livello DiLivello(int livello) {
    return kLivelli[static_cast<std::size_t>(std::clamp(livello, 0, 3))];
}

// Level 0 gives 5 + 3 = 8 and level 3 gives 8 + 10 = 18, which is exactly the number of slots a
// room has.
int Stimoli(int livello) {
    const Livello l = DiLivello(livello);
    return l.step + l.distrattore;
}

Intervallo IdDi(Stanza stanza) {
    switch (stanza) {
    case Stanza::Bagno:
        return {0, 23};
    case Stanza::Cucina:
        return {50, 70};
    default:
        return {100, 118};
    }
}

// The ranges don't overlap, so the first match is the only one. Ids in the gaps, such as 30 or 80,
// and the -1 of an empty slot belong to no room.
std::optional<Stanza> StanzaDi(int id) {
    for (Stanza s : kStanze)
        if (id >= IdDi(s).primo && id <= IdDi(s).ultimo)
            return s;
    return std::nullopt;
}

// The order of the pair matters: ListaFuoriPosto takes its entry 0 from the first room and its
// entry 1 from the second.
std::array<Stanza, 2> AltreStanze(Stanza stanza) {
    switch (stanza) {
    case Stanza::Bagno:
        return {Stanza::Cucina, Stanza::Letto};
    case Stanza::Cucina:
        return {Stanza::Bagno, Stanza::Letto};
    default:
        return {Stanza::Bagno, Stanza::Cucina};
    }
}

int IdCasuale(Stanza stanza, RandomGenerator& rng) {
    const Intervallo r = IdDi(stanza);
    return static_cast<int>(rng.uniform_int(r.primo, r.ultimo));
}

std::vector<int> ListaFuoriPosto(Stanza stanza, int step, RandomGenerator& rng) {
    // The list has its full length from the start, so entries past the level's count stay -1. At
    // level 0 that leaves entries 5 to 7 empty.
    std::vector<int> lista(kPostiFuoriPosto, -1);
    const std::array<Stanza, 2> altre = AltreStanze(stanza);
    const int n = std::clamp(step, 0, kPostiFuoriPosto);
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // These two need no duplicate check, because they come from two different rooms whose id
        // ranges are disjoint.
        if (i < 2) {
            // The first two are one of each other room, so no room ever lacks objects of either.
            lista[k] = IdCasuale(altre[k], rng);
            continue;
        }
        const Stanza da = altre[static_cast<std::size_t>(rng.uniform_int(0, 1))];
        int id;
        // At most seven ids are already taken and the smallest room has 19, so a free one exists
        // whichever room was picked.
        do
            id = IdCasuale(da, rng);
        while (Presente(lista, k, id));
        lista[k] = id;
    }
    return lista;
}

std::vector<int> ListaAppartenenti(Stanza stanza, int distrattore, RandomGenerator& rng) {
    std::vector<int> lista(kPostiAppartenenti, -1);
    // The range is inclusive at both ends, hence the + 1 in the count below: the bedroom's 100 to
    // 118 are 19 ids.
    const Intervallo r = IdDi(stanza);
    // Never more than the room's ids, so the draw always ends.
    const int n = std::clamp(distrattore, 0, std::min(kPostiAppartenenti, r.ultimo - r.primo + 1));
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        int id;
        do
            id = IdCasuale(stanza, rng);
        while (Presente(lista, k, id));
        lista[k] = id;
    }
    return lista;
}

// The caller counts the tap first, so a first visit arrives with `tocchi` at 1 and a second tap,
// at 2, is refused. A room that is already clear is refused too.
bool IngressoConsentito(const std::array<StatoStanza, 3>& stanze, Stanza x) {
    const StatoStanza& s = stanze[I(x)];
    if (s.rimasti <= 0 || s.tocchi > 1)
        return false;
    for (Stanza altra : AltreStanze(x)) {
        const StatoStanza& a = stanze[I(altra)];
        // Tapped and clear must agree. With the bathroom finished (tapped, 0 left) and the bedroom
        // untouched (5 left), the kitchen opens; with the bathroom tapped but 2 objects left, it
        // stays closed.
        const bool libera = a.rimasti <= 0;
        if (a.toccata != libera)
            return false;
    }
    return true;
}

std::optional<Stanza> StanzaDelCartello(std::string_view nome) {
    if (nome == "CartelloBagno")
        return Stanza::Bagno;
    if (nome == "CartelloCucina")
        return Stanza::Cucina;
    // The bedroom answers to two names, because the hall reaches it by the central door and the
    // other rooms by its sign.
    if (nome == "CartelloLetto" || nome == "StanzaCentrale")
        return Stanza::Letto;
    return std::nullopt;
}

// The name is checked first, so an object that belongs in its room is wrong on every sign,
// whatever its id. An id between the ranges, such as 30, is right on none.
bool DepositoGiusto(std::string_view nome, int id, Stanza cartello) {
    if (nome != "Target")
        return false;
    switch (cartello) {
    case Stanza::Bagno:
        return id <= 23;
    case Stanza::Cucina:
        return id >= 50 && id <= 70;
    default:
        return id >= 100;
    }
}

int IdDaImmagine(std::string_view percorso) {
    const std::size_t barra = percorso.rfind('/');
    const std::string_view nome = barra == std::string_view::npos ? percorso : percorso.substr(barra + 1);
    int id = -1;
    auto [p, ec] = std::from_chars(nome.data(), nome.data() + nome.size(), id);
    // The number must fill the whole last part of the path: "Oggetti/57" gives 57, while
    // "Oggetti/57b" stops at the letter and gives -1, as does a path ending in a slash.
    if (nome.empty() || ec != std::errc() || p != nome.data() + nome.size())
        return -1;
    return id;
}

std::string ImmagineOggetto(int id) {
    return "Immagini/Abilità strumentali/Autonomie/Riordina/Oggetti/" + std::to_string(id);
}

// The floor holds up to 3.75 units from the middle; at x = 4 the scale is 0.8, and beyond 5 it
// passes 1 and relies on ScalaCorretta. The floor lies above that function's lower limit of 0.7,
// so dragging doesn't trigger it.
float ScalaTrascinata(float x) {
    return std::max(0.75f, std::abs(x) / 5);
}

std::optional<float> ScalaCorretta(float scalaX) {
    if (scalaX > 1)
        return 1.f;
    if (scalaX < 0.7f)
        return 0.7f;
    return std::nullopt;
}

Vec2 PosizioneCartello(Luogo luogo, Stanza cartello) {
    // Rows: hall, bathroom, kitchen, bedroom; columns: the bathroom, kitchen and bedroom signs.
    static const Vec2 kTabella[4][3] = {{{-3.64f, -0.5f}, {3.9f, -0.5f}, {4, -20}},
                                        {{7.69f, -20}, {7.69f, -0.5f}, {-6.83f, -0.5f}},
                                        {{-6.83f, -0.5f}, {-6.83f, -20}, {7.22f, -0.5f}},
                                        {{-6, -0.5f}, {6.1f, -0.5f}, {6.1f, -20}}};
    // Row and column are the enum values themselves, so reordering Luogo or Stanza means
    // reordering the table.
    return kTabella[static_cast<std::size_t>(luogo)][I(cartello)];
}

// Must agree with the table above: the pairs hidden here are the ones placed at y = -20.
bool CartelloNascosto(Luogo luogo, Stanza cartello) {
    if (luogo == Luogo::Ingresso)
        return cartello == Stanza::Letto;
    return LuogoDi(cartello) == luogo;
}

Vec2 Posto(Stanza stanza, int k, int n) {
    // An index outside 0 to 17 is held to the nearest slot instead of reading past the table. The
    // object count `n` matters only for one kitchen slot, and only the highest level, with 18
    // objects, reaches it.
    const auto i = static_cast<std::size_t>(std::clamp(k, 0, 17));
    switch (stanza) {
    case Stanza::Bagno:
        return kPostiBagno[i];
    case Stanza::Cucina:
        // The kitchen's slot 10 sits a little higher when the room is full.
        if (i == 10 && n >= 18)
            return {0.75f, -4.25f};
        return kPostiCucina[i];
    default:
        return kPostiLetto[i];
    }
}

Vec2 PosizioneBagliore(int id) {
    return std::find(std::begin(kIdBagliore), std::end(kIdBagliore), id) != std::end(kIdBagliore)
               ? Vec2{0, -0.4f}
               : Vec2{0, 0};
}

// An object at x = 0 counts as coming from the right half, here and in Uscita. From there, a sign
// at x = 7.69 gives a goal of 7.19 at the sign's height.
Vec2 MetaVersoCartello(Vec2 oggetto, Vec2 cartello) {
    return oggetto.x < 0 ? cartello : cartello - Vec2{0.5f, 0};
}

Vec2 Uscita(Vec2 oggetto) {
    return {oggetto.x < 0 ? -10.f : 10.f, oggetto.y};
}

} // namespace nubio::riordina
