#pragma once
// A UTF-8 text drawn in its rectangle.
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAlignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                           LowerLeft, LowerCenter, LowerRight };

class Text : public Graphic {
public:
    std::string text;
    // Canvas units; > 0.
    int fontSize = 14;
    // A resource path; empty for the default font.
    std::string font;
    TextAlignment alignment = TextAlignment::MiddleCenter;
};

}  // namespace engine
