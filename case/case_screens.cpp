/*
 * Gathers the registration of the case scenes into one call; three families of scripts share
 * registerConversations().
 */
#include "case/case_screens.h"

#include "case/case_menu.h"
#include "case/conversation.h"
#include "case/help_screen.h"

namespace cases {

void registerCaseScreens(engine::SceneRegistry& registry) {
    registerCaseMenus(registry);
    registerConversations(registry, storyIntros());
    registerConversations(registry, levelCIntros());
    registerConversations(registry, endScreens());
    registerHelpScreens(registry);
}

}  // namespace cases
