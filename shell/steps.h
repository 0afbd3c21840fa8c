// The steps of one frame. kFrameSteps at the end is the frame's table of
// contents: every step, in the order frame() runs them. The declarations
// before it say which file defines each step.
#pragma once

#include "board/board.h"
#include "state/state.h"

namespace sk {

using FrameStep = void (*)(GameState& g);

// frame start (frame_start.cpp)
void step_clear(GameState& g);
void step_origin_memo(GameState& g);
// victory flags (victory_capture.cpp)
void victory_capture(GameState& g);
// scrolling input (scroll_input.cpp)
void step_arrow_keys(GameState& g);
void step_return_key(GameState& g);
void step_screen_edges(GameState& g);
// turn flow (turn.cpp)
void step_pass_resets(GameState& g);
void step_turn_dial(GameState& g);
void step_move_for_me(GameState& g);
void step_computer_turn(GameState& g);
// the swt switch (swt_switch.cpp)
void step_swt(GameState& g);
// the frame's dropped random draw (dropped_draw.cpp)
void step_dropped_draw(GameState& g);
// delay dots (delay_dots.cpp)
void step_delay_dots(GameState& g);
// minimap choice (minimap_choice.cpp)
void step_minimap_handover(GameState& g);
void step_minimap(GameState& g);
// overlay and title banner (overlay_and_banner.cpp)
void step_overlay_and_banner(GameState& g);
// left panel (panel.cpp)
void step_left_panel(GameState& g);
void step_palette_click(GameState& g);
// placing and the hand (placing.cpp)
void step_placing(GameState& g);
void step_hand(GameState& g);
// playing card (card.cpp)
void step_card(GameState& g);
// posture dial, fire toggles, palettes, dials, fire flags (dials.cpp)
void step_posture_and_fire(GameState& g);
// right panel, bulldozer and strike (right_panel.cpp)
void step_right_panel(GameState& g);
void step_bulldozer_and_strike(GameState& g);
// hover panel and the Save and Load buttons' return (hover.cpp)
void step_hover(GameState& g);
void step_save_buttons_back(GameState& g);
// report (report.cpp)
void step_report(GameState& g);
void step_report_lock(GameState& g);
// targeting and the target cursor (targeting.cpp)
void step_targeting(GameState& g);
void step_target_cursor(GameState& g);
// turn counter (turn_counter.cpp)
void step_turn_counter(GameState& g);
// screens over the board (board_screens.cpp)
void step_computer_turn_screen(GameState& g);
void step_tile_painter(GameState& g);
void step_info_screen(GameState& g);
void step_move_for_me_screen(GameState& g);
// notices and their timers (notices.cpp)
void step_notices(GameState& g);

// One frame, in this order. A window closed during a wait cuts the rest
// short; the frame is then presented (30) either way, in frame().
inline constexpr FrameStep kFrameSteps[] = {
    step_clear,                 //  1 clear the back buffer
    step_origin_memo,           //  2 remember the window origin (player's turn)
    commit,                     //  3 commit the view window into the map
    victory_capture,            //  4
    step_arrow_keys,            //  5
    step_return_key,            //  6
    step_screen_edges,          //  7
    step_pass_resets,           //  8 computer pass counters (player's turn)
    step_swt,                   //  9
    step_dropped_draw,          // 10
    dispbd,                     // 11 the board drawing, in this order
    dispicons,                  //
    dispgrid,                   //
    dispbits,                   //
    step_delay_dots,            // 12
    step_minimap_handover,      // 13 mini2 = minisel, then
    step_overlay_and_banner,    //    the overlay and the title banner
    step_left_panel,            // 14
    step_palette_click,         // 15
    step_placing,               // 16
    step_hand,                  // 17 the hand, then
    step_card,                  //    the playing card
    step_posture_and_fire,      // 18..20
    step_turn_dial,             // 21
    step_move_for_me,           // 22
    step_right_panel,           // 23
    step_bulldozer_and_strike,  // 24
    step_hover,                 // 25
    step_computer_turn,         // 26
    step_report,                // 27
    step_targeting,             // 28
    step_target_cursor,         // 29 target cursor, then
    step_turn_counter,          //    turn counter
    step_minimap,               //    minimap
    step_computer_turn_screen,  //    computer-turn screen
    step_tile_painter,          //    tile painter
    step_info_screen,           //    information screen
    step_save_buttons_back,     //    Save and Load buttons back
    step_move_for_me_screen,    //    Move For Me screen
    step_notices,               //    fire tags, notices, timers
    step_report_lock,           //    the report closed under CPU help
};

}  // namespace sk
