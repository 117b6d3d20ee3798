// HOLMFELD, the hole puzzle.
#include "platform/pc/boot.h"
#include "puzzle/program.h"

// The game lives inside the callback, built on the machine that `Boot` hands in.
int main(int argc, char** argv) {
  return pc::Boot(argc, argv, "HOLMFELD", pc::Screens::Graphics, [](pc::Machine& machine) {
    puzzle::Holmfeld app{machine};
    puzzle::PastureMain(app);
  });
}
