// Which ways through the code have been taken, in a build with TRIPTYCH_FUZZ.
#pragma once

namespace fuzz {

/// How many different steps from one block of code to the next this process has made. Always 0 in
/// any other build.
int EdgesSeen();

}  // namespace fuzz
