#pragma once
// Whether OpenGL on this machine is drawn by the processor (Mesa's llvmpipe and the like). Asked
// of a child copy of the program, so that the driver's libraries, and the memory they keep (some
// 60 MiB, about a fifth of it the process's own), never enter the game's process when the answer
// is yes and the game draws without OpenGL.

namespace engine {

// True when the processor draws OpenGL, or when there is none; false, as for a graphics card,
// when the child could not be asked.
bool openGlDrawnByProcessor();

// In the child copy: answers on standard output and gives the exit status. In any other run,
// -1, and the program goes on.
int answerOpenGlProbe();

}  // namespace engine
