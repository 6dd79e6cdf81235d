/*
 * Sends standard error to an unnamed temporary file from construction until end(), which restores
 * it and returns the text caught; the destructor calls end() too, dropping that text.
 */
#include "engine/library_chatter.h"

#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>

namespace engine {

LibraryChatter::LibraryChatter() {
#ifndef __EMSCRIPTEN__
    const char* through = getenv("DETECTIVE_LIBRARY_CHATTER");
    if (through && std::strcmp(through, "1") == 0) return;
    fflush(stderr);
    FILE* held = tmpfile();
    if (!held) return;
    held_ = dup(fileno(held));
    // held_ is a duplicate descriptor, so the file outlives this close.
    fclose(held);
    saved_ = dup(STDERR_FILENO);
    if (held_ < 0 || saved_ < 0 || dup2(held_, STDERR_FILENO) < 0) {
        if (saved_ >= 0) close(saved_);
        if (held_ >= 0) close(held_);
        saved_ = held_ = -1;
    }
#endif
}

LibraryChatter::~LibraryChatter() { end(); }

std::string LibraryChatter::end() {
    std::string text;
    if (saved_ < 0) return text;
    fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    saved_ = -1;
    // Writing left the shared file offset at the end, so reading has to rewind first.
    if (lseek(held_, 0, SEEK_SET) == 0) {
        char buffer[4096];
        for (ssize_t n; (n = read(held_, buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    }
    close(held_);
    held_ = -1;
    return text;
}

}  // namespace engine
