#pragma once
// The plain wiping behaviour of a clean zone: fills the bar over the character's clean time, then
// leaves the zone clean and not cleanable. The player's bonus is paid on the frame after.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "engine/task/Routines.h"
#include "game/simulation/FillingObject.h"
#include "game/stations/CleanZone.h"
#include "game/stations/ICharacterCleaning.h"

class CleanZoneCleaning : public engine::Component, public ICharacterCleaning {
public:
    engine::Ref<CleanZone> cleanZone;
    engine::Ref<FillingObject> fill;
    bool isCleaning = false;

    // The behaviour's own bar, else its zone's.
    FillingObject* Fill() const;

    bool IsCleaning() const override { return isCleaning; }
    void SetIsCleaning(bool cleaning) override { isCleaning = cleaning; }
    void StartCleaning(float cleanTime) override;
    // The bar goes back to 0 and stays shown.
    void StopCleaning() override;

    // Makes "VFX/CleanComplete" at the point; a level without the template only logs.
    static void SpawnCompleteEffect(engine::Vec3 position);
    // The player's share of a finished wipe: the bonus score and, for group A of AudioAB, the sound.
    static void AddPlayerBonus();

    static void Reflect(engine::Fields<CleanZoneCleaning>& f) {
        f.Field("cleanZone", &CleanZoneCleaning::cleanZone).Field("fill", &CleanZoneCleaning::fill);
    }

private:
    engine::Task<void> CleanCor(float cleanTime);

    engine::RoutineHandle routine_;
};
