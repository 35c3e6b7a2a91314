// Every primitive of everything the game can draw, and every binding with the handler it
// names, one line each, in a fixed order. Two builds that list the same draw the same:
// a change meant to leave the picture alone is checked by diffing `escape-cli --list-art`.
#pragma once

#include <string>
#include <vector>

#include "runtime/stage.h"

namespace headless {

// Makes all of the stage's art first.
std::vector<std::string> artListing(rt::Stage& stage);

}  // namespace headless
