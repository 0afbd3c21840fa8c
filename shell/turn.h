// The turn flow's pieces that tests and other steps reach directly.
#pragma once

#include "state/state.h"

namespace sk {

// Every chit code on the map becomes its mirror code; code 55 is erased.
void side_swap(GameState& g);
// The end of the player's turn (turn dial) or its Move For Me form.
void end_player_turn(GameState& g, bool move_for_me);
// Cavalry on fast ground may act again.
void fast_ground_release(GameState& g);
// Gives the turn back to the player after the eighth computer pass.
void end_computer_turn(GameState& g);

}  // namespace sk
