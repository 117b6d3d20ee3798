// The reminder engine as the screens call it.
#include "reminder/setshow.h"

#include "reminder/engine.h"
#include "reminder/toolkit/message.h"

namespace reminder {
namespace {

void MakePass(App& app) {
  constexpr pc::Position kSignAt{5, 33};
  constexpr std::string_view kSign = "Please Wait....";
  app.screen.Show(kSignAt, kSign);
  app.Refresh();
  const runtime::Error error = ReviewAll(app.events, app.mem.refdate);
  app.screen.Blank(runtime::AreaAt(kSignAt, kSign.size()));
  // Unsaid, a failed pass would look like a day on which nothing is due.
  if (error != runtime::Error::None) MESSAGE(app, ErrorText(error));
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
