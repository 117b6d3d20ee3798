// TOCSINKP, the event reminder.
#include "platform/pc/boot.h"
#include "reminder/program.h"

// Boots the text-only machine, builds the app on it and runs the reminder.
int main(int argc, char** argv) {
  return pc::Boot(argc, argv, "Tocsinkeeper", pc::Screens::TextOnly, [](pc::Machine& machine) {
    reminder::App app(machine);
    reminder::Run(app);
  });
}
