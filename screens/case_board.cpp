#include "screens/case_board.h"

namespace screens {
void registerCaseBoard(engine::SceneRegistry&) {}
}  // namespace screens
