// The state of the whole program.
#pragma once

#include <array>

#include "platform/graphics/canvas.h"
#include "platform/pc/machine.h"
#include "trivia/awards.h"
#include "trivia/key_mouse.h"
#include "trivia/music.h"
#include "trivia/question.h"
#include "trivia/rules.h"
#include "trivia/settings.h"

namespace trivia {

/// `main` owns it and every screen is handed it.
struct Laurel {
  explicit Laurel(pc::Machine& pc) : machine(pc), canvas(pc.video), Mouse(pc, canvas), music(pc) {}

  pc::Machine& machine;
  graphics::Canvas canvas;
  TKeyMouse Mouse;
  Music music;
  AwardData awards;

  // Set up anew by each visit to the board game.
  Settings settings;
  Game game;
  /// The bare board under each player's token.
  std::array<graphics::Image, kMaxPlayers> TokenBackground;
  /// The one being asked, or the last that was.
  Question question;
};

}  // namespace trivia
