// The reminder engine as the screens call it.
#include "reminder/setshow.h"

#include <vector>

#include "reminder/engine.h"
#include "reminder/toolkit/message.h"

namespace reminder {
namespace {

void MakePass(App& app) {
  constexpr pc::Position kSignAt{5, 33};
  constexpr std::string_view kSign = "Please Wait....";
  // The sign stands on whatever screen called the pass, which must not keep a hole from it.
  pc::TextScreen& text = app.machine.video.text;
  const auto under = [&](int index) { return pc::Position{kSignAt.row, kSignAt.column + index}; };
  std::vector<pc::Cell> covered(kSign.size());
  for (int index = 0; index < std::ssize(kSign); ++index) covered[index] = text.At(under(index));
  app.screen.Show(kSignAt, kSign);
  app.Refresh();
  const runtime::Error error = ReviewAll(app.events, app.mem.refdate);
  for (int index = 0; index < std::ssize(kSign); ++index) text.Put(under(index), covered[index]);
  // Unsaid, a failed pass would look like a day on which nothing is due.
  if (error == runtime::Error::DamagedRecord) {
    MESSAGE(app, runtime::DamageText(app.events.Unreadable()));
  } else if (error != runtime::Error::None) {
    MESSAGE(app, ErrorText(error));
  }
}

}  // namespace

void SETSHOW(App& app) {
  const toolkit::Frame frame(app, toolkit::Generic("SETSHOW", app.UsesEvents()));
  app.mem.refdate = app.Today();
  MakePass(app);
}

void SETSHOW2(App& app) {
  const toolkit::Frame frame(app, toolkit::Generic("SETSHOW2"));
  MakePass(app);
}

}  // namespace reminder
