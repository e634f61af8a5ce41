/*
 * Builds the loading indicator as a small object tree under a screen's object: a veil, a card on
 * it, and on the card a turning square and a text. The caller keeps the returned veil and hands it
 * to MostraCaricamento, which switches the whole tree through that one object.
 */
#include "shell/sessione/caricamento.h"

#include "engine/animation.h"
#include "engine/animation_clip.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"

#include <memory>

namespace nubio {

Object* CreaCaricamento(Object& parent, std::string nome) {
    Object* velo = make_image(parent, std::move(nome), RectTransform::stretch(), {}, {0, 0, 0, 0.35f});
    Object* card =
        make_image(*velo, "Pannello", RectTransform::at({0.5f, 0.5f}, {0, 0}, {520, 200}), {}, kPanel);
    auto* img = card->get<Image>();
    img->style = ImageStyle::Rounded;
    img->corner_radius = 28;
    // A radius of 12 on a 64-unit square keeps it visibly square; at 32 it would be a circle,
    // whose turning nobody could see.
    Object* ruota = make_image(*card, "Ruota", RectTransform::at({0.5f, 1}, {0, -70}, {64, 64}), {}, kOrange);
    ruota->get<Image>()->style = ImageStyle::Rounded;
    ruota->get<Image>()->corner_radius = 12;
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Rotazione";
    clip->wrap = WrapMode::Loop;
    // One turn per second: the angle runs from 0 to -360, and since both ends look alike the loop
    // restarts without a jump.
    clip->add_track("", TrackProperty::RotationZ, {{0, 0}, {1, -360}});
    auto* anim = ruota->add<Animation>();
    anim->add_clip(clip);
    anim->play_automatically = true;
    make_text(*card, "Testo", RectTransform::at({0.5f, 0}, {0, 50}, {480, 60}), "Caricamento in corso...",
              32);
    velo->set_active(false);
    return velo;
}

void MostraCaricamento(Object* caricamento, bool mostra) {
    if (caricamento)
        caricamento->set_active(mostra);
}

} // namespace nubio
