// Packing the event file.
#include "reminder/pack.h"

#include "reminder/toolkit/message.h"

namespace reminder {
namespace {

using namespace runtime::literals;

// Packs the event file behind a waiting notice and reports a failure once the notice is gone;
// success is silent.
runtime::Error PackBehindNotice(App& app) {
  const runtime::Window notice(
      app, {.at = pc::Position{7, 15},
            .rows = 9,
            .columns = 51,
            .colours = runtime::Colours{pc::Colour::Blue, pc::Colour::LightGrey},
            .boxes = {{{1, 1, 9, 51}, "┌─┐│ │└─┘"_cp}},
            .labels = {{{4, 20}, "Please Wait..."}, {{5, 18}, "Packing Data File"}}});
  // Packing holds up the program, so the notice has to reach the screen before it starts.
  app.Refresh();
  return app.events.Pack();
}

}  // namespace

void PACKIT(App& app) {
  const toolkit::Frame frame(app, toolkit::Generic("PACKIT", app.UsesEvents()));
  const runtime::Error error = PackBehindNotice(app);
  // Damage is tested first, since this branch alone tells what could not be read.
  if (error == runtime::Error::DamagedRecord) {
    MESSAGE(app, "Not packed: " + runtime::DamageText(app.events.Unreadable()));
  } else if (error != runtime::Error::None) {
    MESSAGE(app, "Not packed: " + std::string(ErrorText(error)));
  }
}

}  // namespace reminder
