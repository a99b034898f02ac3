#pragma once
// Keeps a window run's game time to the wall clock. The game advances in fixed steps; the pacer
// says how long to wait before the next step is due and whether the frame after a step is drawn,
// so the steps run at real speed whatever the machine's frame rate, and frames are drawn at most
// at the display's rate (the cap that holds when the driver ignores vsync). It reads no clock: the
// caller passes its wall-clock readings, in seconds from any fixed origin.
//
// A machine too slow to keep up, or a stall (a dragged window, a debugger), makes the game fall
// behind by the lost time rather than race to catch it up: at most `maxLagSeconds` of steps are
// ever run back to back.
namespace engine::render {

class FramePacer {
public:
    struct Settings {
        double stepSeconds = 1.0 / 60;  // wall seconds one fixed step stands for; > 0
        double displayHz = 60;          // the display's refresh rate; 0 or less when unknown (60 then)
        double maxLagSeconds = 0.25;    // the furthest the steps may run behind the clock
    };

    explicit FramePacer(Settings settings);

    // Seconds to wait at `now` before the next step is due; 0 when it is due now. The first call
    // starts the clock: its step is due at once.
    double WaitBeforeStep(double now);
    // A step ran and ended at `now`. True when its frame is to be drawn: the steps since the last
    // drawn frame cover a display interval and the next step is not already due, or the steps have
    // been behind for `maxLagSeconds` without a frame.
    bool StepTaken(double now);

    const Settings& GetSettings() const { return settings_; }

private:
    Settings settings_;
    double frameSeconds_ = 1.0 / 60;
    int maxStepsBehind_ = 1;
    bool started_ = false;
    double nextDue_ = 0;
    int stepsSinceFrame_ = 0;
};

}  // namespace engine::render
