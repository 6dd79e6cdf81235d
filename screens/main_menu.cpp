#include "screens/main_menu.h"

namespace screens {
void registerMainMenu(engine::SceneRegistry&) {}
}  // namespace screens
