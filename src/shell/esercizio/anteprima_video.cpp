#include "shell/esercizio/anteprima_video.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "shell/platform/media/video_picture.h"
#include "shell/platform/services.h"
#include "shell/platform/video.h"
#include "shell/sessione/sessione.h"

namespace nubio {

AnteprimaVideo::AnteprimaVideo() = default;
AnteprimaVideo::~AnteprimaVideo() = default;

void AnteprimaVideo::ImpostaSorgente(const std::string& nome) {
    if (nome == sorgente_ && player_)
        return;
    sorgente_ = nome;
    MostraImmagine(false);
    if (!player_) {
        VideoService* servizio = services().video;
        if (!servizio) {
            if (!avvisato_)
                Sessione::Diagnostica("Preview: no video service, '" + nome + "' is not shown");
            avvisato_ = true;
            return;
        }
        player_ = servizio->create_player();
        immagine_ = std::make_unique<VideoPicture>(*player_);
    }
    player_->set_source(nome);
    player_->set_looping(true);
    player_->set_shown_rate(kImmaginiAlSecondo);
    // A missing file is logged once by the player, which then shows nothing.
    (void)player_->prepare();
    player_->play();
}

bool AnteprimaVideo::HaVideo() const {
    return player_ && player_->has_video();
}

void AnteprimaVideo::update(double dt) {
    if (!player_) {
        idle_update();
        return;
    }
    // Frames are converted at the width they are drawn at (the window's pixels, not the video's).
    const int larghezza = static_cast<int>(object()->world_rect().w * engine().ui_scale() + 0.5f);
    player_->set_output_width(larghezza);
    player_->update(dt);
    // Between two of the video's frames nothing drawn changes: the window may rest.
    bool nuovo = false;
    if (immagine_ && immagine_->sync()) {
        nuovo = true;
        if (Image* img = object()->get<Image>())
            img->sprite = immagine_->sprite();
    }
    const Image* img = object()->get<Image>();
    const float prima = img ? img->color.a : 0.f;
    MostraImmagine(player_->has_video() && player_->width() > 0);
    // A playing video has its next frame soon: the loop keeps its pace, only the drawing rests.
    if (!nuovo && (!img || img->color.a == prima))
        idle_update(player_->is_playing() ? player_->seconds_to_next_shown() : kNeverDue);
}

void AnteprimaVideo::on_destroy() {
    immagine_.reset();
    player_.reset();
}

void AnteprimaVideo::MostraImmagine(bool visibile) {
    if (Image* img = object() ? object()->get<Image>() : nullptr)
        img->color.a = visibile ? 1.f : 0.f;
}

} // namespace nubio
