/*
 * Holds the dirty and cleanable state of a spot, tells listeners when either changes, and turns
 * the player's trigger contact into a wipe. A stay starts the cleaning behaviour found on the same
 * object, provided the spot is dirty and cleanable; an exit stops it. isPlayerCleaning links the
 * two, so that leaving stops only a wipe the player began.
 */
#include "game/stations/CleanZone.h"

#include "engine/physics/Collider.h"
#include "game/simulation/Player.h"
#include "game/stations/PlayerHands.h"

namespace {

// Changes to the list during a pass count from the next one: a listener removed by an earlier
// listener is still called from the copy.
void Raise(const std::vector<std::pair<int, std::function<void(bool)>>>& listeners, bool value) {
    auto copy = listeners;  // a listener may remove itself
    for (auto& [id, listener] : copy)
        if (listener) listener(value);
}

}  // namespace

ICharacterCleaning* CleanZone::CharacterCleaning() {
    if (!lookedUp_) {
        for (size_t i = 0; i < Owner().ComponentCount() && !characterCleaning_; ++i)
            characterCleaning_ = dynamic_cast<ICharacterCleaning*>(&Owner().ComponentAt(i));
        // Only a successful search is remembered, so a behaviour added later is still found.
        lookedUp_ = characterCleaning_ != nullptr;
    }
    return characterCleaning_;
}

void CleanZone::SetDirty(bool isDirty) {
    if (!isDirty)
        if (FillingObject* bar = fill.Get()) bar->SetFill(0);
    if (dirty == isDirty) return;
    dirty = isDirty;
    // The flag is stored before the listeners run, so they read the new value, and one that sets
    // the same value again returns early instead of looping.
    Raise(onDirtyChanged_, dirty);
}

void CleanZone::SetCanClean(bool clean) {
    if (FillingObject* bar = fill.Get()) bar->Show(clean);
    if (canClean == clean) return;
    canClean = clean;
    Raise(onCanCleanChanged_, canClean);
}

int CleanZone::AddOnDirtyChanged(std::function<void(bool)> listener) {
    // Both listener lists draw from this counter. An id must go back to the remove method of its
    // own list; the other one finds no match.
    const int id = nextListenerId_++;
    onDirtyChanged_.emplace_back(id, std::move(listener));
    return id;
}

void CleanZone::RemoveOnDirtyChanged(int id) {
    std::erase_if(onDirtyChanged_, [id](const auto& entry) { return entry.first == id; });
}

int CleanZone::AddOnCanCleanChanged(std::function<void(bool)> listener) {
    const int id = nextListenerId_++;
    onCanCleanChanged_.emplace_back(id, std::move(listener));
    return id;
}

void CleanZone::RemoveOnCanCleanChanged(int id) {
    std::erase_if(onCanCleanChanged_, [id](const auto& entry) { return entry.first == id; });
}

void CleanZone::OnTriggerStay(engine::Collider& other) {
    if (!other.Owner().CompareTag("Player")) return;
    if (Player* player = PlayerHands::PlayerOn(other.Owner())) PlayerStay(player->CleanTime());
}

void CleanZone::OnTriggerExit(engine::Collider& other) {
    if (other.Owner().CompareTag("Player")) PlayerExit();
}

void CleanZone::PlayerStay(float cleanTime) {
    ICharacterCleaning* cleaning = CharacterCleaning();
    // Stay events repeat while the player stands here, so a wipe in progress must not be
    // restarted. Returning before the flag is set also keeps a cleaner's wipe from being counted
    // as the player's.
    if (!dirty || !canClean || !cleaning || cleaning->IsCleaning()) return;
    isPlayerCleaning = true;
    cleaning->StartCleaning(cleanTime);
}

void CleanZone::PlayerExit() {
    ICharacterCleaning* cleaning = CharacterCleaning();
    // A cleaner's wipe goes on when the player walks through.
    if (!cleaning || !cleaning->IsCleaning() || !isPlayerCleaning) return;
    isPlayerCleaning = false;
    cleaning->StopCleaning();
}
