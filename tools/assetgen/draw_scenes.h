#pragma once
// Backgrounds: the places of the six cases, and the picture of what each case is about.

#include "canvas.h"
#include "sizes.h"

namespace assetgen {

enum class Place { Office, ToyShop, Farm, HenYard, Room, Harbour, Station };

// The place where case n (1 to 6) happens.
Place placeOfCase(int caseNumber);

// How much of a place to show: its usual view, the view where its action level happens, only its
// sky, walls and ground for a picture that brings its own things, or the usual view with the sun
// clear of the top-right corner, where an option quiz shows the card of what to find.
enum class View { Usual, Action, Backdrop, CornerFree };

void drawPlace(const Canvas& c, Place place, Box area, View view = View::Usual);

// Where case n's conversations are told: its usual place, or with `levelC` the place of its
// action, arranged so the cast stands on firm ground at the sides and what the lines are about
// shows between them, under the bubbles.
void drawConversationPlace(const Canvas& c, int caseNumber, bool levelC, Box area);

// The picture each case is about, filling `area`: the puzzles are cut from it, the case board and
// the case menus show it small.
void drawCaseStory(const Canvas& c, int caseNumber, Box area);

// Fluffy cloud and round tree, shared by many places.
void drawCloud(const Canvas& c, double cx, double cy, double size);
void drawTree(const Canvas& c, double x, double groundY, double size, const Rgba& leaves);

}  // namespace assetgen
