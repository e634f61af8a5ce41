// A concept-map node on the editor: selection and panels, text editing, colour, resize, drag limits.
#include "mappe_test_support.h"

#include "engine/animation.h"
#include "engine/ui/input_field.h"

#include <gtest/gtest.h>

namespace nubio {
namespace {

using testing::ShellHarness;
using testing::ShellOptions;

ShellOptions Opzioni() {
    ShellOptions o;
    o.scene_sostitutive = {"Interfaccia", "Accesso"};
    return o;
}

} // namespace
} // namespace nubio
