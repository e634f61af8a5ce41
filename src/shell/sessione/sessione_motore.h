#pragma once

// The two things the session module needs from the engine, kept in their own file because the engine's
// and the platform's headers cannot meet in one file.
namespace nubio::sessione_detail {

// Seconds of frame time of the running engine (0 without one).
double OraMotore();
// Opens the access scene on the running engine.
void ApriScenaAccesso();

} // namespace nubio::sessione_detail
