#pragma once
// The current level number, kept directly under the integer preference "GameLevel" (default 1).
class GlobalDataModel {
public:
    int Level() const;
    // Reports "EnterWorld_" + level as a progression start, then stores it.
    void SetLevel(int value);
};
