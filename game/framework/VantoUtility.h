#pragma once
// The game's everyday helpers: money and time text, delayed calls, placement of floating texts over
// world points, random picks, the nearest object and clearing a transform's children.
#include <array>
#include <functional>
#include <limits>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/task/Task.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

class VantoUtility {
public:
    // Entry n stands for 1000 to the power n + 1.
    static constexpr std::array<const char*, 8> TabUnits{"K", "M", "B", "T", "AA", "AB", "AC", "AD"};

    enum class TimeFormatType { Second = 0, Min = 1, Hour = 2, HourMin = 3 };

    // Below 10,000 the amount to the nearest whole number; from 10,000 on divided by 1000 until below
    // 1000, followed by its suffix, with one decimal unless the divided value is 100 or more or the
    // amount's own first digit after that point is 0 (10,500 "10.5K", 10,050 "10K", 10,960 "11.0K").
    // The decimal separator is always a point. Past the last suffix the value keeps growing in front
    // of it ("1000000AD").
    static std::string GetCashFormatString(double amount);
    static std::string ToCashFormatString(double amount) { return GetCashFormatString(amount); }
    // The same rule with another suffix table.
    static std::string FormatAmount(double amount, std::span<const char* const> tabUnits);

    // Fields of at least two digits: Second "ss" (within the minute), Min "mm:ss" (the hours
    // dropped), HourMin "hh:mm", Hour and anything else "hh:mm:ss".
    static std::string ToTimeFormat(int second, TimeFormatType timeFormat);

    // A routine for the caller to start on its own component: waits `delay` seconds of game time
    // (at least until the next frame), then runs the action. It dies with the component.
    static engine::Task<void> DelayCall(float delay, std::function<void()> action);

    // The point of the canvas (z = 0) over which worldPosition lies as seen through camera; the
    // zero vector when the screen point does not fall on the canvas's plane.
    static engine::Vec3 WorldToCanvasPosition(engine::Canvas& canvas, engine::Vec3 worldPosition, const engine::Camera& camera);
    static engine::Vec2 GetViewPortPos(engine::Vec3 worldPos, const engine::Camera& camera);

    // The element whose position is nearest to curTrans's; ties go to the earlier element. For lists
    // of pointers or handles: an empty list gives a null (value-initialised) element.
    template <class T, class GetPosition>
    static T GetNearestObject(const engine::Transform& curTrans, const std::vector<T>& objects, GetPosition getPosition) {
        T nearest{};
        float best = std::numeric_limits<float>::infinity();
        engine::Vec3 from = curTrans.Position();
        for (const T& o : objects) {
            float d = engine::Vec3::Distance(from, getPosition(o));
            if (d < best) {
                best = d;
                nearest = o;
            }
        }
        return nearest;
    }

    // min(count, size) distinct elements in random order; count 0 or below gives none.
    template <class T>
    static std::vector<T> GetRandomElements(const std::vector<T>& sourceList, int count) {
        if (count <= 0 || sourceList.empty()) return {};
        std::uniform_real_distribution<double> key(0.0, 1.0);
        std::vector<std::pair<double, size_t>> keyed;
        keyed.reserve(sourceList.size());
        for (size_t i = 0; i < sourceList.size(); ++i) keyed.emplace_back(key(Random()), i);
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        size_t n = std::min(sourceList.size(), static_cast<size_t>(count));
        std::vector<T> out;
        out.reserve(n);
        for (size_t i = 0; i < n; ++i) out.push_back(sourceList[keyed[i].second]);
        return out;
    }

    // Destroys every child object (at the end of the frame) and returns the transform.
    static engine::Transform& Clear(engine::Transform& transform);

    // Replaces the replaceIndex-th occurrence (from 1) of delimiter, or every one with replaceAll.
    // An empty text or an index of 0 or below leaves the text unchanged.
    static std::string ReplaceAtDelimiter(const std::string& text, const std::string& replacement, char delimiter,
                                          bool replaceAll, int replaceIndex);

    // The random source of the picks, one per application.
    static std::mt19937& Random();
};
