/*
 * Keeps the parameter names as text in one struct and derives the integer hashes from them in a
 * second one. A name is thus spelled once, and a change to its text carries over to the hash.
 */
#pragma once
// The animator parameter names of the characters, and their hashes. Every animator bool of the
// simulation is set through the hashes.
#include <string_view>

#include "engine/anim/Animator.h"

namespace Project::Constants::GamePlay {

// The texts have to match the parameters of the animators letter by letter, case included. The
// constants' own names need not: SET_EAT stands for "SitEat" and OPEN_DOOR for "Open".
struct Animator {
    static constexpr std::string_view IS_MOVING = "IsMoving";
    static constexpr std::string_view IS_SWIMMING = "IsSwimming";
    static constexpr std::string_view ENTERSIT = "EnterSit";
    static constexpr std::string_view IS_WORKING = "IsWorking";
    static constexpr std::string_view SET_EAT = "SitEat";
    static constexpr std::string_view OPEN_DOOR = "Open";
    static constexpr std::string_view POOL_LIE_CHAIR = "PoolLieChair";
    static constexpr std::string_view POOL_SIT_CHAIR = "PoolSitChair";
    static constexpr std::string_view NORMAL_SIT_CHAIR = "NormalSitChair";
    // "InWater" and "InWaterIdle" are two separate parameters with separate hashes, so setting one
    // leaves the other as it is.
    static constexpr std::string_view IN_WATER = "InWater";
    static constexpr std::string_view INWATER_IDLE = "InWaterIdle";
    static constexpr std::string_view SCOOTER = "Scooter";
    static constexpr std::string_view HANDLE_TOOL = "HandleTool";
    static constexpr std::string_view LOOK_AROUND = "LookAround";
};

}  // namespace Project::Constants::GamePlay

namespace Project::Helper {

// `inline` gives the whole program one copy of each hash, however many files include the header,
// and saves hashing the text at every animator call. A new parameter needs an entry in both
// structs.
struct AnimatorHelper {
    using Names = Project::Constants::GamePlay::Animator;
    static inline const int IS_MOVING_HASH = engine::Animator::StringToHash(Names::IS_MOVING);
    static inline const int IS_SWIMMING_HASH = engine::Animator::StringToHash(Names::IS_SWIMMING);
    static inline const int ENTERSIT_HASH = engine::Animator::StringToHash(Names::ENTERSIT);
    static inline const int IS_WORKING_HASH = engine::Animator::StringToHash(Names::IS_WORKING);
    static inline const int SET_EAT_HASH = engine::Animator::StringToHash(Names::SET_EAT);
    static inline const int OPEN_DOOR_HASH = engine::Animator::StringToHash(Names::OPEN_DOOR);
    // Some hashes drop or change part of the name they come from: this one belongs to
    // POOL_LIE_CHAIR, and BIKE_SCOOTER below to SCOOTER.
    static inline const int LIE_CHAIR_HASH = engine::Animator::StringToHash(Names::POOL_LIE_CHAIR);
    static inline const int POOL_SIT_CHAIR_HASH = engine::Animator::StringToHash(Names::POOL_SIT_CHAIR);
    // An int here, although the constant of the same name in Names is the text.
    static inline const int INWATER_IDLE = engine::Animator::StringToHash(Names::INWATER_IDLE);
    static inline const int IN_WATER_HASH = engine::Animator::StringToHash(Names::IN_WATER);
    static inline const int NORMAL_SIT_CHAIR = engine::Animator::StringToHash(Names::NORMAL_SIT_CHAIR);
    static inline const int BIKE_SCOOTER = engine::Animator::StringToHash(Names::SCOOTER);
    static inline const int HANDLE_TOOL = engine::Animator::StringToHash(Names::HANDLE_TOOL);
    static inline const int Look_Around = engine::Animator::StringToHash(Names::LOOK_AROUND);
};

}  // namespace Project::Helper
