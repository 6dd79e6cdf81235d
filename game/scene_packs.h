#pragma once
// Which packs of files each scene waits for where files arrive after the start (the browser).
// The splash needs only what the game starts with; the main menu and the case board the menus'
// pack, fetched first, while the splash shows; a case's scenes also the pictures and sounds every
// case shares and those of their own case.

#include <string>
#include <vector>

namespace game {

inline constexpr const char* kMenusPack = "menus";
inline constexpr const char* kSharedPack = "shared";

// "case_3"
std::string casePack(int caseNumber);

// Empty for the splash, the template and a name that is no scene.
std::vector<std::string> packsOf(const std::string& scene);

// Every pack that can come later, in the order they are best fetched: the menus', the shared
// one, then the cases in order.
std::vector<std::string> latePacks();

}  // namespace game
