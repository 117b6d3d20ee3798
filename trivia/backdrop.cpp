/*
 * Turns a picture that fails to load into the end of the program, by way of a thrown pc::Exit.
 */
#include "trivia/backdrop.h"

#include "trivia/picture.h"

namespace trivia {

void AbortWithoutBoard(Laurel& laurel) {
  laurel.machine.console.WriteLine("Can not load board, aborting ...");
  laurel.canvas.Close();
  throw pc::Exit{1};
}

void ShowBackdrop(Laurel& laurel, std::string_view picture) {
  if (!LoadPicture(laurel.machine, picture)) AbortWithoutBoard(laurel);
}

}  // namespace trivia
