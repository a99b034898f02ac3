#pragma once
// A behaviour that wipes a clean zone over a character's clean time (the player's or a cleaner's).
class ICharacterCleaning {
public:
    virtual ~ICharacterCleaning() = default;
    virtual bool IsCleaning() const = 0;
    virtual void SetIsCleaning(bool cleaning) = 0;
    virtual void StartCleaning(float cleanTime) = 0;
    virtual void StopCleaning() = 0;
};
