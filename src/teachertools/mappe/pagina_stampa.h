#pragma once

#include "engine/result.h"
#include "teachertools/mappe/regole_stampa.h"

#include <string>

namespace nubio {

class Camera;
class Engine;

// The printed page's picture, ready for the form: the PNG and its base64 text.
struct PaginaStampa {
    std::string png;
    std::string base64;
};

// The world as the print camera sees it on a target of the format's size, drawn off screen by the software
// renderer (so it works without a display), read back as RGB and encoded as PNG and base64. The caller
// sets the camera's orthographic size and shows the footer bar first.
Result<PaginaStampa> CatturaPagina(Engine& engine, const Camera& camera, const mappe::FormatoPagina& formato);

} // namespace nubio
