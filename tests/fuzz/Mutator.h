#pragma once

#include <string>

namespace fuzz {

/// Makes a few changes that mostly leave JSON, XML and query strings well formed, so that they get past the parser:
/// numbers become extremes, texts become awkward ones, lines are dropped or repeated. A seed always makes the same
/// ones.
std::string mutate(std::string text, unsigned seed);

}  // namespace fuzz
