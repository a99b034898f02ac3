/*
 * Formats money and time, delays calls, projects world points and edits delimited text.
 * FormatAmount holds the money rule: it scales the amount, lets FirstDecimalDigit decide whether a
 * decimal is shown and leaves whole numbers to WholeText. The one thing kept between calls is the
 * random engine, stored as an application service.
 */
#include "game/framework/VantoUtility.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/camera/Camera.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/task/Routines.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

// A fixed seed per application: a headless run with the same input gives the same report.
struct VantoRandom {
    std::mt19937 engine{0x7A17Du};
};

// std::round takes halves away from zero, so 2.5 gives "3", where "%.0f" alone would round the tie
// to even. The buffer has room for the 309 digits of the largest double.
std::string WholeText(double value) {
    char text[400];
    // Adding 0.0 turns a rounded -0 into 0.
    std::snprintf(text, sizeof text, "%.0f", std::round(value) + 0.0);
    return text;
}

// The first digit after the decimal point of amount / 1000^k, read from the amount's own shortest
// decimal digits: the division in floating point can land just below the true value (10,100 / 1000).
int FirstDecimalDigit(double amount, int k) {
    char text[400];
    auto [end, ec] = std::to_chars(text, text + sizeof text, amount, std::chars_format::fixed);
    if (ec != std::errc()) return 0;
    const char* begin = text;
    const char* last = end;
    if (*begin == '-') ++begin;
    const char* point = std::find(begin, last, '.');
    // For 10500 and k = 1 the point would sit at 5, so the index is 2 and the digit '5'. An index
    // outside the whole part gives 0.
    std::ptrdiff_t index = (point - begin) - 3 * k;
    if (index < 0 || begin + index >= point) return 0;
    return begin[index] - '0';
}

}  // namespace

std::string VantoUtility::GetCashFormatString(double amount) { return FormatAmount(amount, TabUnits); }

std::string VantoUtility::FormatAmount(double amount, std::span<const char* const> tabUnits) {
    // Written as a negation so that NaN also lands here, as do negative amounts, which get no
    // suffix.
    if (!(amount >= 10000) || tabUnits.empty()) return WholeText(amount);
    double value = amount;
    int k = 0;
    // At least one pass is certain after the check above, so k - 1 is a valid index below.
    // 2,500,000 goes to 2500, then 2.5 with k = 2: "2.5M".
    while (value >= 1000 && k < static_cast<int>(tabUnits.size())) {
        value /= 1000;
        ++k;
    }
    std::string number;
    // The loop compares the unrounded value, so 999,999 stops at 999.999 and is written "1000K".
    if (value >= 100 || FirstDecimalDigit(amount, k) == 0) {
        number = WholeText(value);
    } else {
        char text[64];
        std::snprintf(text, sizeof text, "%.1f", std::round(value * 10) / 10);
        number = text;
    }
    return number + tabUnits[k - 1];
}

std::string VantoUtility::ToTimeFormat(int second, TimeFormatType timeFormat) {
    // 3725 splits into 1, 2 and 5: Min gives "02:05", HourMin "01:02".
    int h = second / 3600;
    int m = second % 3600 / 60;
    int s = second % 60;
    char text[48];
    switch (timeFormat) {
        case TimeFormatType::Second: std::snprintf(text, sizeof text, "%02d", s); break;
        case TimeFormatType::Min: std::snprintf(text, sizeof text, "%02d:%02d", m, s); break;
        case TimeFormatType::HourMin: std::snprintf(text, sizeof text, "%02d:%02d", h, m); break;
        default: std::snprintf(text, sizeof text, "%02d:%02d:%02d", h, m, s); break;
    }
    return text;
}

// Both parameters are taken by value, so the coroutine owns the action throughout the wait. An
// empty action is skipped.
engine::Task<void> VantoUtility::DelayCall(float delay, std::function<void()> action) {
    co_await engine::WaitSeconds(delay);
    if (action) action();
}

engine::Vec3 VantoUtility::WorldToCanvasPosition(engine::Canvas& canvas, engine::Vec3 worldPosition, const engine::Camera& camera) {
    auto* rect = canvas.TryGetComponent<engine::RectTransform>();
    if (!rect) return {};
    engine::Vec3 screen = camera.WorldToScreenPoint(worldPosition);
    // Only a ScreenSpaceCamera canvas supplies its camera; for the other modes null is passed.
    const engine::ICanvasCamera* canvasCamera =
        canvas.renderMode == engine::CanvasRenderMode::ScreenSpaceCamera ? canvas.EventCamera() : nullptr;
    engine::Vec2 local;
    if (!rect->ScreenPointToLocalPoint({screen.x, screen.y}, canvasCamera, local)) return {};
    return {local.x, local.y, 0};
}

engine::Vec2 VantoUtility::GetViewPortPos(engine::Vec3 worldPos, const engine::Camera& camera) {
    engine::Vec3 v = camera.WorldToViewportPoint(worldPos);
    return {v.x, v.y};
}

engine::Transform& VantoUtility::Clear(engine::Transform& transform) {
    // Counting up works because Destroy takes effect at the end of the frame; immediate removal
    // would shift the children and skip some. The children are therefore still attached on return.
    for (size_t i = 0; i < transform.ChildCount(); ++i) engine::SceneObject::Destroy(&transform.GetChild(i).Owner());
    return transform;
}

std::string VantoUtility::ReplaceAtDelimiter(const std::string& text, const std::string& replacement, char delimiter,
                                             bool replaceAll, int replaceIndex) {
    // The index must be positive even with replaceAll, which otherwise ignores it.
    if (text.empty() || replaceIndex <= 0) return text;
    std::string out;
    out.reserve(text.size() + replacement.size());
    int occurrence = 0;
    bool done = false;
    for (char c : text) {
        if (!done && c == delimiter) {
            ++occurrence;
            // "a,b,c" with ';' and index 2 becomes "a,b;c"; an index beyond the last occurrence
            // changes nothing.
            if (replaceAll || occurrence == replaceIndex) {
                out += replacement;
                done = !replaceAll;
                continue;
            }
        }
        out += c;
    }
    return out;
}

// Callers share one generator, so an added draw anywhere changes the picks that follow it.
std::mt19937& VantoUtility::Random() { return engine::Application::Current().GetOrAddService<VantoRandom>().engine; }
