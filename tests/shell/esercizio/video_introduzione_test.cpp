// The intro video's file of a school subject: the subject's name lower-cased with the media extension.
#include "shell/esercizio/video_introduzione.h"

#include <gtest/gtest.h>

namespace nubio {
namespace {

TEST(VideoIntroduzione, IlVideoDiUnaMateriaÈIlSuoNomeMinuscolo) {
    EXPECT_EQ(VideoIntroduzione::DellaMateria("Matematica"), "matematica.mp4");
}

} // namespace
} // namespace nubio
