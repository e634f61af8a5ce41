/*
 * Plays an intro video into the Image of its own object. ImpostaSorgente creates the player once
 * and names the file, Prepara waits until the player is ready and stops on the first frame, and
 * Riproduci starts it. Meanwhile update() advances the player and copies the picture's sprite name
 * to the Image. Without a video service the player stays null, and the other methods check for
 * that.
 */
#include "shell/esercizio/video_introduzione.h"

#include "engine/object.h"
#include "engine/ui/image.h"
#include "shell/platform/media/video_picture.h"
#include "shell/platform/services.h"
#include "shell/platform/text.h"
#include "shell/platform/video.h"
#include "shell/sessione/sessione.h"

namespace nubio {

VideoIntroduzione::VideoIntroduzione() = default;
VideoIntroduzione::~VideoIntroduzione() = default;

std::string VideoIntroduzione::DellaMateria(std::string_view materia) {
    return italian_lower(materia) + ".mp4";
}

void VideoIntroduzione::ImpostaSorgente(const std::string& nome) {
    sorgente_ = nome;
    // Hidden until update() finds a video with a size, so the Image shows nothing of an earlier
    // source.
    MostraImmagine(false);
    if (!player_) {
        VideoService* servizio = services().video;
        if (!servizio) {
            Sessione::Diagnostica("Intro: no video service, '" + nome + "' is not shown");
            return;
        }
        player_ = servizio->create_player();
        immagine_ = std::make_unique<VideoPicture>(*player_);
    }
    player_->set_source(nome);
    player_->set_looping(false);
}

Task VideoIntroduzione::Avvia() {
    co_await Prepara();
    Riproduci();
}

Task VideoIntroduzione::Prepara() {
    if (!player_)
        co_return;
    // A file that cannot be opened is logged once by the player, which then counts as prepared.
    (void)player_->prepare();
    // The wait also ends when on_destroy drops the player, which is why the player is tested again
    // below.
    co_await wait_until([this] { return !player_ || player_->is_prepared(); });
    if (!player_ || !player_->has_video())
        co_return;
    player_->pause();
    player_->seek_frame(0);
}

void VideoIntroduzione::Riproduci() {
    if (player_ && player_->has_video())
        player_->play();
}

bool VideoIntroduzione::HaVideo() const {
    return player_ && player_->has_video();
}

void VideoIntroduzione::Ferma() {
    if (player_)
        player_->pause();
    MostraImmagine(false);
    // The picture goes with the player's frames: nothing names it once the intro is over.
    immagine_.reset();
    if (Image* img = object()->get<Image>())
        img->sprite.clear();
}

void VideoIntroduzione::update(double dt) {
    if (!player_) {
        idle_update();
        return;
    }
    player_->update(dt);
    if (!immagine_) {
        idle_update();
        return;
    }
    // The sprite name is passed on just when sync() reports a change.
    if (immagine_->sync())
        if (Image* img = object()->get<Image>())
            img->sprite = immagine_->sprite();
    MostraImmagine(player_->has_video() && player_->width() > 0);
    if (!player_->is_playing())
        idle_update();
}

void VideoIntroduzione::on_destroy() {
    // The picture was built on a reference to the player, so it has to go first.
    immagine_.reset();
    player_.reset();
}

void VideoIntroduzione::MostraImmagine(bool visibile) {
    // Only the alpha changes, so the Image keeps its tint and stays active.
    if (Image* img = object() ? object()->get<Image>() : nullptr)
        img->color.a = visibile ? 1.f : 0.f;
}

} // namespace nubio
