#pragma once
// A station behaviour in which the player gives items while standing in the station's volume.
class Player;
struct PlayerHands;

class IPlayerGiving {
public:
    virtual ~IPlayerGiving() = default;
    virtual void PlayerGiving(Player& player) = 0;
    virtual void PlayerGiving(const PlayerHands& hands) = 0;
    virtual void StopGiving() = 0;
};
