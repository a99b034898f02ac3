#include "app/TypeRegistration.h"

#include "app/LoopProbe.h"
#include "engine/data/Reflection.h"

namespace restaurant {

void RegisterTypes() { engine::ComponentTypes::Register<LoopProbe>("LoopProbe"); }

}  // namespace restaurant
