#include "game/framework/Poolable.h"
