// The words for the results.
#include "platform/graphics/result.h"

namespace graphics {

std::string_view Message(Result result) {
  switch (result) {
    case Result::NoAdapter: return "No VGA adapter found";
    case Result::InvalidFont: return "Invalid font data";
    case Result::Ok: break;
  }
  return "No error";
}

}  // namespace graphics
