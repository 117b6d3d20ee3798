// make_events COUNT: writes an event file of made-up events into the current directory.
#include <chrono>
#include <stdexcept>

#include "platform/runtime/picture.h"
#include "tools/common/tool.h"
#include "tools/events/sample_events.h"

namespace {

using runtime::Error;

// Turns an error code into an exception, which tools::Main prints before it ends with exit code 1.
void Check(Error error) {
  if (error != Error::None) throw std::runtime_error(std::string(ErrorText(error)));
}

/// By Greenwich time, which is near enough for made-up dates.
runtime::DayNumber Today() {
  // The clock counts from the epoch, and that count is taken as local time without any zone
  // offset.
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return runtime::DayOf(host::LocalTime(std::chrono::floor<std::chrono::milliseconds>(now)));
}

void MakeEvents(const pc::Environment& environment, const std::string& count_text) {
  // The text must parse as digits, so a sign or a stray letter leaves `count` empty.
  const std::optional<int> count = runtime::Parse(runtime::Digits(9), count_text, Today());
  if (!count) throw std::runtime_error("COUNT is a whole number");

  reminder::Event eve;
  reminder::EventFile file(pc::Files(environment.directory, {}, {}), environment, eve);
  // Opening is tried first, and only FileNotFound lets the tool go on to create the file, so
  // existing events are not replaced.
  if (file.Open() != Error::FileNotFound) {
    throw std::runtime_error(file.name() + " is there already");
  }
  Check(file.Create());
  // The sample dates are laid around today, so runs on different days give different files.
  Check(file.AddAll(tools::SampleEvents(*count, Today())));
}

}  // namespace

int main(int argc, char** argv) {
  return tools::Main(argc, argv, "COUNT", [&](const tools::Arguments& arguments) {
    MakeEvents(pc::Environment::OfProcess(argc, argv), arguments[0]);
  });
}
