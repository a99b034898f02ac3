#pragma once
// Wipes one clean zone of an eat-in table. A full bar leaves the table's chairs and the zone clean;
// a wipe the player started also pays the player's rewards on the frame after.
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "engine/task/Routines.h"
#include "game/simulation/FillingObject.h"
#include "game/stations/CleanZone.h"
#include "game/stations/EatInTable.h"
#include "game/stations/ICharacterCleaning.h"

namespace EatInSystem {

class NormalTableCleaning : public engine::Component, public ICharacterCleaning {
public:
    engine::Ref<EatInTable> eatinTable;
    engine::Ref<CleanZone> cleanZone;
    engine::Ref<FillingObject> fill;
    engine::Ref<engine::ParticleSystem> cleaningEffect;
    engine::Ref<engine::ParticleSystem> cleanDoneEffect;
    bool isCleaning = false;

    // The behaviour's own bar, else its zone's.
    FillingObject* Fill() const;

    bool IsCleaning() const override { return isCleaning; }
    void SetIsCleaning(bool cleaning) override {
        if (isCleaning != cleaning) isCleaning = cleaning;
    }
    void StartCleaning(float cleanTime) override;
    // The bar goes back to 0; an interrupted wipe starts again from 0.
    void StopCleaning() override;
    void SetOnCleanEffect(bool isClean);
    void SetCleanDoneEffect();

    static void Reflect(engine::Fields<NormalTableCleaning>& f) {
        f.Field("eatinTable", &NormalTableCleaning::eatinTable)
            .Field("cleanZone", &NormalTableCleaning::cleanZone)
            .Field("fill", &NormalTableCleaning::fill)
            .Field("cleaningEffect", &NormalTableCleaning::cleaningEffect)
            .Field("cleanDoneEffect", &NormalTableCleaning::cleanDoneEffect);
    }

private:
    engine::Task<void> Cleaning(float cleanTime);
    // The task event, the bonus score, the token unless skills cost cash, and the sound.
    static void RewardPlayer();

    engine::RoutineHandle routine_;
};

}  // namespace EatInSystem
