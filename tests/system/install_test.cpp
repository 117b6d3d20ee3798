// A copy installed for one user, as the README tells.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "platform/pc/environment.h"
#include "tests/support/process.h"

namespace support {
namespace {

namespace fs = std::filesystem;

TEST(Installed, ItsFilesLieApartFromTheUsersData) {
  const TemporaryFolder home;
  const fs::path prefix = home / ".local";
  ASSERT_EQ(Output(fmt::format("cmake --install '{}' --prefix '{}' >/dev/null 2>&1; echo $?",
                               BUILD_DIR, prefix.string())),
            "0\n");
  pc::Environment environment;
  environment.variables["HOME"] = home.path();
  environment.executable = prefix / "bin/holmfeld";
  EXPECT_TRUE(fs::is_regular_file(pc::Settings::From(environment).shipped / "holmfeld.dat"));
  // So the user's folder, with drive C: in it, can be deleted and the programs stay whole.
  EXPECT_FALSE(fs::exists(environment.DataFolder()));
}

}  // namespace
}  // namespace support
