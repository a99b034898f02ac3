#pragma once
// The variant of a grass tutorial; its name is the second part of the tutorial's name.
#include <string>

namespace GameTutorial {

enum class TutorialType { Tutorial1 = 0, Tutorial2 = 1, Tutorial3 = 2 };

// "Tutorial1", "Tutorial2", "Tutorial3".
std::string TutorialTypeName(TutorialType type);

}  // namespace GameTutorial
