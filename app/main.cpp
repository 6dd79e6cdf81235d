// Detective Murek: six small cases for young detectives.

#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/launcher.h"

int main(int argc, char** argv) {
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
