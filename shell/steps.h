// The steps of one frame, in frame order. Each is defined by the part of
// the shell that owns it.
#pragma once

#include "state/state.h"

namespace sk {

// frame opening (frame.cpp)
void victory_capture(GameState& g);                 // step 4
// scrolling input (scroll_input.cpp)
void step_arrow_keys(GameState& g);                 // step 5
void step_return_key(GameState& g);                 // step 6
void step_screen_edges(GameState& g);               // step 7
// delay dots (delay_dots.cpp)
void step_delay_dots(GameState& g);                 // step 12
// overlay and title banner (overlay.cpp)
void step_overlay(GameState& g);                    // step 13
// left panel and placing (panel.cpp, placing.cpp)
void step_left_panel(GameState& g);                 // step 14
void step_palette_click(GameState& g);              // step 15
void step_placing(GameState& g);                    // step 16
void step_hand(GameState& g);                       // step 17
// playing card (card.cpp)
void step_card(GameState& g);                       // step 17, after the hand
// posture dial, fire toggles, palettes, dials, fire flags (dials.cpp)
void step_posture_and_fire(GameState& g);           // steps 18..20
// turn (turn.cpp)
void step_turn_dial(GameState& g);                  // step 21
void step_move_for_me(GameState& g);                // step 22
// right panel (right_panel.cpp)
void step_right_panel(GameState& g);                // step 23
void step_bulldozer_and_strike(GameState& g);       // step 24
// hover (hover.cpp)
void step_hover(GameState& g);                      // step 25
// computer turn (turn.cpp)
void step_computer_turn(GameState& g);              // step 26
// report and targeting (report.cpp, targeting.cpp)
void step_report(GameState& g);                     // step 27
void step_targeting(GameState& g);                  // step 28
// target cursor (targeting.cpp)
void step_target_cursor(GameState& g);              // step 29, first
// minimap, notices, timers (notices.cpp)
void step_minimap_half(GameState& g);               // step 29, first half
void step_notices_half(GameState& g);               // step 29, second half

}  // namespace sk
