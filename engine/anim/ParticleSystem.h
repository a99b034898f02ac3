#pragma once
// A particle effect without particles: it keeps the state a renderer needs (playing, emitting, alive)
// and what it was asked to do. Time runs on the game clock in Update.
//   Play starts emitting (a system already playing goes on). A looping system emits until Stop; one
//   that does not loop stops playing after Duration(). Particles outlive the emission by
//   StartLifetime(), so IsAlive() stays true that long after a stop; Clear ends them at once.
//   When a system is no longer alive after playing, its StopAction applies.
//   Deactivating the object ends the emission and the particles; PlayOnAwake plays on each enable.
#include "engine/core/Component.h"

namespace engine {

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };
enum class ParticleStopAction { None, Disable, Destroy };

class ParticleSystem : public Component {
public:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    // Children are the particle systems on descendant objects, active or not.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    void Emit(int count);
    bool IsPlaying() const { return playing_; }
    bool IsAlive(bool withChildren = true) const;
    // Stops the system and destroys its object once `seconds` of game time have passed.
    void DestroyAfter(float seconds);

    // [SECTION] settings
    float Duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }
    bool Looping() const { return looping_; }
    void SetLooping(bool looping) { looping_ = looping; }
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    // The longest a particle lives, in seconds.
    float StartLifetime() const { return startLifetime_; }
    void SetStartLifetime(float seconds) { startLifetime_ = seconds; }
    ParticleStopAction StopAction() const { return stopAction_; }
    void SetStopAction(ParticleStopAction action) { stopAction_ = action; }

    // [SECTION] record
    int PlayCount() const { return playCount_; }
    int StopCount() const { return stopCount_; }
    int ClearCount() const { return clearCount_; }
    int EmittedCount() const { return emitted_; }
    // Seconds since the last Play.
    float PlayTime() const { return time_; }

private:
    template <class Fn>
    void ForSelfAndChildren(bool withChildren, Fn&& fn);
    void PlaySelf();
    void StopSelf(ParticleStopBehavior behavior);
    void ClearSelf();

    float duration_ = 5;
    bool looping_ = true;
    bool playOnAwake_ = true;
    float startLifetime_ = 5;
    ParticleStopAction stopAction_ = ParticleStopAction::None;

    bool playing_ = false;
    float time_ = 0;
    float particleLife_ = 0;  // how long the last particles still live
    bool wasAlive_ = false;
    float destroyIn_ = -1;
    int playCount_ = 0, stopCount_ = 0, clearCount_ = 0, emitted_ = 0;
};

}  // namespace engine
