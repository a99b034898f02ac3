#pragma once
// A station behaviour in which the player takes items while standing in the station's volume.
class Player;
struct PlayerHands;

class IPlayerTaking {
public:
    virtual ~IPlayerTaking() = default;
    virtual void PlayerTaking(Player& player) = 0;
    virtual void PlayerTaking(const PlayerHands& hands) = 0;
    virtual void StopTaking() = 0;
};
