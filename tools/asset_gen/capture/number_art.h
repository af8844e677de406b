#pragma once

#include <string>

// Draws the digit strips and the large numeral sheets into `folder` as PGM
// pictures, with numbers.images listing the records cut from them.
bool DrawNumberArt(const std::string& folder);
