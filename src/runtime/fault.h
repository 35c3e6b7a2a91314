// Faults: what the game's own tables or code get wrong, never what a player does. Natively a
// fault throws its error, with its message, for the tests and the hosts that report it. The
// browser's build cannot catch a throw (catching is not built in, to stay small), so there a
// fault stops the game at once, as an uncaught throw would, and the host shows its fault panel;
// the message, and the code that would build it, stay out of the download.
//
//   if (n < 1) FR_FAULT(std::out_of_range, "no level " + std::to_string(n));
#pragma once

#include <stdexcept>  // the errors a fault names
#include <string>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <cstdlib>
// The error stands in an unevaluated operand: what its message names counts as used, and none of
// it is built or kept.
#define FR_FAULT(Error, ...) ((void)sizeof(Error(__VA_ARGS__)), std::abort())
#else
#define FR_FAULT(Error, ...) throw Error(__VA_ARGS__)
#endif

namespace rt {

// The message of a fault that lists what it found: the heading, then each problem on a line of
// its own.
inline std::string faultList(std::string heading, const std::vector<std::string>& problems) {
  for (const auto& p : problems) heading += "\n  " + p;
  return heading;
}

}  // namespace rt
