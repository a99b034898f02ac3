/*
 * Answers each button click with a sound and a haptic tick, listening only while the component is
 * enabled. Without an AudioManager only the sound is skipped.
 */
#include "game/framework/ButtonFeedback.h"

#include "game/framework/AudioManager.h"
#include "game/framework/Managers.h"

void ButtonFeedback::Awake() { btn.Reset(TryGetComponent<engine::Button>()); }

void ButtonFeedback::OnEnable() {
    if (engine::Button* button = btn.Get()) listener_ = button->AddClickListener([this] { Feedback(); });
}

void ButtonFeedback::OnDisable() {
    // Removal needs the id that AddClickListener returned in OnEnable.
    if (engine::Button* button = btn.Get()) button->RemoveClickListener(listener_);
    listener_ = 0;
}

void ButtonFeedback::Feedback() {
    if (AudioManager* audio = Managers::Audio()) audio->PlaySfx(Sound::SoundType::Pop, 1, 1);
    Managers::Vibrate().Haptic(engine::HapticPreset::Selection);
}
