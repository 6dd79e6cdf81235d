#include "engine/sdl/opengl_probe.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

extern char** environ;

namespace engine {

namespace {

constexpr const char* kProbeVariable = "DETECTIVE_OPENGL_PROBE";
// Opening a display and an OpenGL context takes a fraction of this; a child that takes longer
// is stuck, and the game goes on as on a graphics card.
constexpr int kProbeWaitMs = 5000;
// The child's status when it ran but could make no OpenGL context.
constexpr int kNoOpenGl = 3;

// Reads the child's answer until it ends or the wait runs out.
bool readAnswer(int fd, std::string& answer) {
    char buffer[256];
    const Uint64 until = SDL_GetTicks64() + kProbeWaitMs;
    for (;;) {
        const Uint64 now = SDL_GetTicks64();
        if (now >= until) return false;
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(until - now)) <= 0) return false;
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n == 0) return true;
        if (n < 0) return false;
        answer.append(buffer, static_cast<std::size_t>(n));
    }
}

}  // namespace

int answerOpenGlProbe() {
    if (!SDL_getenv(kProbeVariable)) return -1;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return kNoOpenGl;
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    int status = kNoOpenGl;
    if (context) {
        constexpr unsigned kGlRenderer = 0x1F01;
        using GetString = const unsigned char* (*)(unsigned);
        auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
        if (name) {
            std::cout << reinterpret_cast<const char*>(name) << std::endl;
            status = 0;
        }
        SDL_GL_DeleteContext(context);
    }
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return status;
}

bool openGlDrawnByProcessor() {
    int out[2];
    if (pipe(out) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // What the libraries say while they open is held back, as in the game's own start-up.
    if (!SDL_getenv("DETECTIVE_LIBRARY_CHATTER"))
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) environment.emplace_back(*e);
    environment.push_back(std::string(kProbeVariable) + "=1");
    std::vector<char*> envp;
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    char name[] = "detective";
    char* argv[] = {name, nullptr};
    pid_t child = 0;
    const bool spawned =
        posix_spawn(&child, "/proc/self/exe", &actions, nullptr, argv, envp.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string answer;
    const bool answered = spawned && readAnswer(out[0], answer);
    close(out[0]);
    if (!spawned) return false;
    if (!answered) kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    if (!answered) return false;
    if (answer.empty()) return WIFEXITED(status) && WEXITSTATUS(status) == kNoOpenGl;
    for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (answer.find(software) != std::string::npos) return true;
    return false;
}

}  // namespace engine
