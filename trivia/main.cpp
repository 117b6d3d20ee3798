// laurel: the trivia board game Laurelix.
#include "platform/pc/boot.h"
#include "trivia/laurel.h"
#include "trivia/trivia_main.h"

int main(int argc, char** argv) {
  return pc::Boot(argc, argv, "Laurelix", pc::Screens::Graphics, [](pc::Machine& machine) {
    trivia::Laurel laurel(machine);
    trivia::TriviaMain(laurel);
  });
}
