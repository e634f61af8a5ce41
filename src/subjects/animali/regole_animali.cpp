/*
 * Works out the animal exercise's rules without touching the scene: how an animal is judged, which
 * one comes next and where a piece stands after a frame. The judgement and the hint's icon both
 * read the same letter of the sprite name, so they agree with each other. The motion steps turn a
 * position or scale and the frame time into the next value; the bob's state and the bag of animals
 * are changed in place, so the caller has to keep them between calls.
 */
#include "subjects/animali/regole_animali.h"

#include "shell/platform/random.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace nubio::animali {

const Classificazione& DiIndice(int indice) {
    return indice >= 0 && indice < static_cast<int>(kClassificazioni.size())
               ? kClassificazioni[static_cast<std::size_t>(indice)]
               : kClassificazioni[0];
}

std::array<std::string, 2> Etichette(const Classificazione& c) {
    const std::string_view n = c.nome;
    // "Polmoni - Branchie" has its separator at 7, so the labels are taken from 0 to 6 and from 10
    // on. Without a separator the whole name becomes the first label and the second stays empty.
    const std::size_t trattino = n.find(" - ");
    std::array<std::string, 2> e{std::string(n.substr(0, trattino)),
                                 trattino == std::string_view::npos ? std::string()
                                                                    : std::string(n.substr(trattino + 3))};
    for (std::string& s : e)
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return std::toupper(ch); });
    return e;
}

char LetteraTestata(const Classificazione& c, std::string_view nomeSprite) {
    const auto i = static_cast<std::size_t>(c.lettera);
    return i < nomeSprite.size() ? nomeSprite[i] : '\0';
}

bool Giusto(const Classificazione& c, std::string_view nomeSprite, bool sinistra) {
    return LetteraTestata(c, nomeSprite) == (sinistra ? c.sinistra : c.destra);
}

int IndiceIcona(const Classificazione& c, std::string_view nomeSprite, int attuale) {
    const char l = LetteraTestata(c, nomeSprite);
    // Icons come in pairs by tested position: "VPM_delfino" with lettera 1 gives 'P', the left
    // letter, so icon 2.
    if (l == c.sinistra)
        return 2 * c.lettera;
    if (l == c.destra)
        return 2 * c.lettera + 1;
    return attuale;
}

int PescaAnimale(std::vector<int>& lista, int n, RandomGenerator& rng) {
    if (lista.empty())
        for (int i = 0; i < n; ++i)
            lista.push_back(i);
    if (lista.empty())
        return -1;
    // Both bounds are included, hence the minus one; the return above keeps out the empty range
    // that n = 0 would give.
    const auto k = static_cast<std::size_t>(rng.uniform_int(0, static_cast<std::int64_t>(lista.size()) - 1));
    const int a = lista[k];
    lista.erase(lista.begin() + static_cast<std::ptrdiff_t>(k));
    return a;
}

std::optional<Lato> ScatolaVicina(Vec2 p) {
    if ((p - kScatolaSx).length() < kDistanzaScatola)
        return Lato::Sinistra;
    if ((p - kScatolaDx).length() < kDistanzaScatola)
        return Lato::Destra;
    return std::nullopt;
}

Vec2 PassoOscillazione(Oscillazione& o, double dt) {
    // The position is taken before the phase grows, so a fresh state starts exactly at home.
    const Vec2 p = kCasa + Vec2{0, std::sin(o.valore) / 10};
    o.valore += static_cast<float>(dt) * o.speed;
    if (o.speed < 5)
        o.speed += static_cast<float>(dt * 5);
    return p;
}

Ritorno PassoRitorno(Vec2 p, double dt) {
    const float f = std::clamp(static_cast<float>(dt * 5), 0.f, 1.f);
    Ritorno r;
    r.posizione = p + (kCasa - p) * f;
    r.arrivato = (r.posizione - kCasa).length() < 0.01f;
    return r;
}

Vec2 PassoVerso(Vec2 p, Vec2 meta, double dt) {
    const Vec2 d = meta - p;
    const float l = d.length();
    const float passo = static_cast<float>(30 * dt);
    // With dt 0.02 a step is 0.6: a piece 2 away covers 0.6 of it, one 0.5 away lands exactly on
    // the target.
    return l <= passo || l == 0 ? meta : p + d * (passo / l);
}

float PassoScala(float scala, double dt) {
    const float f = std::clamp(static_cast<float>(dt * 10), 0.f, 1.f);
    return scala + (1 - scala) * f;
}

} // namespace nubio::animali
