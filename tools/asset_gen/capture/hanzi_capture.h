#pragma once

#include <string>

// Brings resources/screen/hanzi/*.glyphs in line with the text tables under
// `root`: renders every glyph a text needs that the files lack, keeps the
// glyphs already there (hand edits included), drops those no text uses.
bool CaptureHanzi(const std::string& root);
