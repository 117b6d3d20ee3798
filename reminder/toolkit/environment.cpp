// Reading an environment variable.
#include "reminder/toolkit/environment.h"

namespace toolkit {

// Looks a variable up by its clipped name in capitals, less one final equals sign: path= reads
// PATH.
std::string ENVIRONMENT(const Toolkit& kit, std::string_view name) {
  constexpr std::size_t kLongestName = 255;
  if (name.size() > kLongestName) return "";
  name = runtime::Clip(name);
  if (name.ends_with('=')) name.remove_suffix(1);
  return kit.machine.environment.Get(runtime::Upper(name));
}

}  // namespace toolkit
