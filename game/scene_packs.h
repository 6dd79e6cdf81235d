#pragma once
// Which packs of files each scene waits for where files arrive after the start (the browser).
// The splash, the main menu and the case board need only what the game starts with; a case's
// scenes need the pictures and sounds every case shares and those of their own case.

#include <string>
#include <vector>

namespace game {

inline constexpr const char* kSharedPack = "shared";

// "case_3"
std::string casePack(int caseNumber);

// Empty for the scenes around the cases and for a name that is no scene.
std::vector<std::string> packsOf(const std::string& scene);

// Every pack that can come later, the shared one first, then the cases in order.
std::vector<std::string> latePacks();

}  // namespace game
