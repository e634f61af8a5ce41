#pragma once

namespace nubio {

class SceneRegistry;

// Registers the QR-code screen's scene "CodiciQR".
void RegistraCodiciQR(SceneRegistry& registry);

} // namespace nubio
