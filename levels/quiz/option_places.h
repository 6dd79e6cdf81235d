#pragma once
// Where the options of the four option quizzes stand: the top-left corner that each option's
// shadow, found and wrong pictures share, by the option's file number. The game places the
// pictures here and the art generator draws each case picture's hidden things at the same
// places. Data only: the generator includes it without the rest of the game.

#include <vector>

namespace levels::layout {

struct OptionPlace {
    int file;  // the number after "opt" in the option's file names
    int x;
    int y;
};

// In the order the options are numbered; `game_6_b` has no file number 4.
inline const std::vector<OptionPlace> kOptionsCase2{
    {1, 188, 358}, {2, 490, 372}, {3, 69, 355}, {4, 731, 132}, {5, 190, 133}};
inline const std::vector<OptionPlace> kOptionsCase3{{1, 540, 410}, {2, 552, 258}, {3, 226, 306},
                                                    {4, 390, 90},  {5, 52, 61},   {6, 432, 355}};
inline const std::vector<OptionPlace> kOptionsCase5{{1, 280, 46},  {2, 374, 91}, {3, 374, 243},
                                                    {4, 280, 243}, {5, 56, 400}, {6, 280, 400},
                                                    {7, 119, 243}};
inline const std::vector<OptionPlace> kOptionsCase6{{1, 121, 324}, {2, 484, 180}, {3, 640, 280},
                                                    {5, 587, 411}, {6, 388, 411}, {7, 111, 373},
                                                    {8, 388, 324}, {9, 364, 244}, {10, 121, 120}};

}  // namespace levels::layout
