// Turns a score into a CMF song or a module, as the name of the file to write says.
#include "tools/common/tool.h"
#include "tools/music/cmf_writer.h"
#include "tools/music/module_writer.h"
#include "tools/music/score.h"

int main(int argc, char** argv) {
  return tools::Main(argc, argv, "score song.cmf|song.mod", [](const tools::Arguments& arguments) {
    const music::Score score = music::ReadScore(arguments[0]);
    const auto write = arguments[1].ends_with(".mod") ? music::WriteModule : music::WriteCmf;
    tools::WriteFile(arguments[1], write(score));
  });
}
