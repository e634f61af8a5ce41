#pragma once

#include <string>

namespace nubio::backend {

// The privacy notice the app links to, as a one-page PDF.
std::string privacy_notice_pdf();

} // namespace nubio::backend
