#include "case/case_screens.h"

namespace cases {
void registerCaseScreens(engine::SceneRegistry&) {}
}  // namespace cases
