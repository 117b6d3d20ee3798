// One year's winners as a page of a browser.
#pragma once

#include "platform/graphics/canvas.h"
#include "trivia/awards.h"

namespace trivia {

/// Both wipe out the page before. `number` counts the years from 1.
void ShowAwardYear(graphics::Canvas& canvas, const TAwardRecord& record, int number);
void ShowVideoAwardYear(graphics::Canvas& canvas, const TAwardRecord& record, int number);

}  // namespace trivia
