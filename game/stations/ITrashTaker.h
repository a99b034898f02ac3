#pragma once
// Marks a character that carries trash about (the player, a cleaner): an animated trash can opens its
// lid as one comes near. It has no operations.
namespace EatInSystem {

class ITrashTaker {
public:
    virtual ~ITrashTaker() = default;
};

}  // namespace EatInSystem
