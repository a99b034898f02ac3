/*
 * Turns a tutorial variant into its name; a value outside the enum becomes its number, so 5 gives
 * "5".
 */
#include "game/tutorial/TutorialType.h"

namespace GameTutorial {

std::string TutorialTypeName(TutorialType type) {
    switch (type) {
        case TutorialType::Tutorial1: return "Tutorial1";
        case TutorialType::Tutorial2: return "Tutorial2";
        case TutorialType::Tutorial3: return "Tutorial3";
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace GameTutorial
