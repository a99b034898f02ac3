#pragma once
// What the level's tutorial object knows of a level tutorial.
namespace GameTutorial {

class ITutorialLevel {
public:
    virtual ~ITutorialLevel() = default;
    // The saved step: the index of the step that runs now or next.
    virtual int TutorialStep() = 0;
    // Called once per level load.
    virtual void StartTutorial() = 0;
};

}  // namespace GameTutorial
