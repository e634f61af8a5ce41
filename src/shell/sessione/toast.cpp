/*
 * Shows short messages by playing one clip on a small UI tree, and records each text in a
 * process-wide list. CreaToast builds the tree and MostraToast later walks it by child position,
 * not by name, so the two must agree on its shape. The list lives behind Storico() and grows with
 * each message until AzzeraStoricoToast empties it.
 */
#include "shell/sessione/toast.h"

#include "engine/animation.h"
#include "engine/animation_clip.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "engine/ui/opacity_group.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "shell/sessione/sessione.h"

#include <memory>

namespace nubio {

namespace {

std::vector<std::string>& Storico() {
    static std::vector<std::string> storico;
    return storico;
}

// The clip as shipped in assets/clips; built here too so that a missing asset never leaves a screen mute.
std::shared_ptr<const AnimationClip> ClipToast() {
    if (auto letto = load_clip_asset("Sessione/AnimazioneToast"))
        return *letto;
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::string(kClipToast);
    clip->wrap = WrapMode::Once;
    // Both tracks share their key times, so fade and movement stay in step: up 40 units while
    // fading in, still from 0.25 to 2.25, then down 20 while fading out.
    clip->add_track("", TrackProperty::GroupAlpha, {{0, 0}, {0.25, 1}, {2.25, 1}, {2.5, 0}});
    clip->add_track("", TrackProperty::AnchoredY, {{0, 90}, {0.25, 130}, {2.25, 130}, {2.5, 110}});
    return clip;
}

} // namespace

void MostraToast(Animation* toast, const std::string& messaggio) {
    Storico().push_back(messaggio);
    Sessione::Diagnostica("toast: " + messaggio);
    if (!toast)
        return;
    // A missing box or label only skips the text; the clip still plays.
    Object* box = toast->object()->child(0);
    Object* etichetta = box ? box->child(0) : nullptr;
    if (Text* t = etichetta ? etichetta->get<Text>() : nullptr)
        t->text = messaggio;
    toast->rewind(kClipToast);
    toast->play(kClipToast);
}

Animation* CreaToast(Object& parent, std::string nome) {
    Object* toast = make_panel(parent, std::move(nome), RectTransform::at({0.5f, 0}, {0, 130}, {1100, 120}));
    auto* gruppo = toast->add<OpacityGroup>();
    // Matches the alpha of the clip's first and last keys, so the toast looks the same before its
    // first run as after one.
    gruppo->alpha = 0;
    gruppo->blocks_raycasts = false;
    gruppo->interactable = false;
    Object* box = make_image(*toast, "Sfondo", RectTransform::stretch(), {}, kDarkBlue);
    auto* img = box->get<Image>();
    img->style = ImageStyle::Rounded;
    img->corner_radius = 30;
    img->raycast_target = false;
    Object* testo =
        make_text(*box, "Testo", RectTransform::stretch(), "", 34, TextAlign::Center, {1, 1, 1, 1});
    testo->get<Text>()->raycast_target = false;
    testo->get<Text>()->bold = true;
    auto* anim = toast->add<Animation>();
    anim->add_clip(ClipToast());
    return anim;
}

const std::vector<std::string>& StoricoToast() {
    return Storico();
}

std::string UltimoToast() {
    // back() on an empty vector is undefined, hence the check. The result is a copy and survives a
    // later clear.
    return Storico().empty() ? std::string() : Storico().back();
}

void AzzeraStoricoToast() {
    Storico().clear();
}

} // namespace nubio
