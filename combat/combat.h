// Combat and fire resolution on the view window.
#pragma once

#include "state/cells.h"
#include "state/state.h"

namespace sk {

void battleit(GameState& g);    // sector battle: barrage, then melee
void battleline(GameState& g);  // melee alone (shifted windows)
void burn(GameState& g);        // draw the battle marks of the window
void fireit(GameState& g);      // the player's ranged fire
void fireit2(GameState& g);     // the computer's ranged fire

// The hexes the computer's fire can still hit: a target mark, no hit yet.
bool open_target(const i32* h);
CellSet open_targets(const GameState& g);
// The computer's ranged fire with those hexes known: `open` must hold
// open_targets(g), and still does afterwards.
void fireit2(GameState& g, CellSet& open);

// Code-changing fire resolutions; nothing in play calls them.
void fireitz(GameState& g);   // step a hit chit toward the weaker chit
void fireit2z(GameState& g);  // the same as fireitz
void fireit2b(GameState& g);  // friendly class step, class-boundary removals
void fireitb(GameState& g);   // enemy class step, class-boundary removals

}  // namespace sk
