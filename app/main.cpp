// Detective Murek: six small cases for young detectives.

#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/launcher.h"
#ifndef __EMSCRIPTEN__
#include "engine/sdl/opengl_probe.h"
#endif

int main(int argc, char** argv) {
#ifndef __EMSCRIPTEN__
    // A copy of the program the window started to ask about the OpenGL driver.
    if (const int probed = engine::answerOpenGlProbe(); probed >= 0) return probed;
#endif
    std::string error;
    const auto options =
        app::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "detective: " << error << "\n" << app::kUsage;
        return 2;
    }
    if (options->help) {
        std::cout << app::kUsage;
        return 0;
    }
    if (options->version) {
        std::cout << app::kVersion;
        return 0;
    }
    return app::runGame(*options);
}
