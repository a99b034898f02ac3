#pragma once
// A generated two-component value record; nothing reads it.
#include <memory>
#include <string>

#include "game/config/cfg/BeanBase.h"

namespace cfg {

class vector2 {
public:
    explicit vector2(const engine::Json& j);
    static vector2 Deserializevector2(const engine::Json& j) { return vector2(j); }

    float X;
    float Y;

    std::string ToString() const;
};

}  // namespace cfg
