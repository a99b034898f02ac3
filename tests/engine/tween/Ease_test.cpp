/*
 * Compares EvaluateEase with a table of known values at a quarter and a half of the way, then
 * checks properties that need no table: fixed ends, symmetry and clamping.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

using namespace engine;

namespace {

// The ends are not stored, since every curve in the table must give 0 at 0 and 1 at 1.
struct EaseCase {
    const char* name;
    Ease ease;
    float atQuarter, atHalf;
};

// Reference values worked out by hand from the textbook curves (back: s = 1.70158, in-out back:
// s × 1.525).
const EaseCase kCases[] = {
    {"Linear", Ease::Linear, 0.25f, 0.5f},
    {"Default", Ease::Default, 0.4375f, 0.75f},
    {"InSine", Ease::InSine, 0.0761205f, 0.2928932f},
    {"OutSine", Ease::OutSine, 0.3826834f, 0.7071068f},
    {"InOutSine", Ease::InOutSine, 0.1464466f, 0.5f},
    {"InQuad", Ease::InQuad, 0.0625f, 0.25f},
    {"OutQuad", Ease::OutQuad, 0.4375f, 0.75f},
    {"InOutQuad", Ease::InOutQuad, 0.125f, 0.5f},
    {"InCubic", Ease::InCubic, 0.015625f, 0.125f},
    {"OutCubic", Ease::OutCubic, 0.578125f, 0.875f},
    {"InOutCubic", Ease::InOutCubic, 0.0625f, 0.5f},
    {"InBack", Ease::InBack, -0.0641365f, -0.0876975f},
    {"OutBack", Ease::OutBack, 0.8174011f, 1.0876975f},
    {"InOutBack", Ease::InOutBack, -0.0996818f, 0.5f},
    {"InCirc", Ease::InCirc, 0.0317542f, 0.1339746f},
    {"OutCirc", Ease::OutCirc, 0.6614378f, 0.8660254f},
    {"InOutCirc", Ease::InOutCirc, 0.0669873f, 0.5f},
};

}  // namespace

TEST(Ease, EveryCurveMatchesTheStandardFormulaAndHitsBothEnds) {
    for (const EaseCase& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(EvaluateEase(c.ease, 0.0f), 0.0f, 1e-6f);
        // For OutQuad this is 1 - 0.75 × 0.75 = 0.4375. The tolerance is wider than at the ends
        // because the table values are rounded.
        EXPECT_NEAR(EvaluateEase(c.ease, 0.25f), c.atQuarter, 1e-5f);
        EXPECT_NEAR(EvaluateEase(c.ease, 0.5f), c.atHalf, 1e-5f);
        EXPECT_NEAR(EvaluateEase(c.ease, 1.0f), 1.0f, 1e-6f);
    }
}

TEST(Ease, InOutCurvesAreSymmetricAboutTheMiddle) {
    for (Ease e : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutBack, Ease::InOutCirc}) {
        for (float t : {0.1f, 0.3f, 0.45f}) {
            EXPECT_NEAR(EvaluateEase(e, t) + EvaluateEase(e, 1.0f - t), 1.0f, 1e-5f) << static_cast<int>(e) << " " << t;
        }
    }
}

// Unclamped, the InCirc formula would give about 0.134 at -0.5, and OutBack about 1.76 at 1.5.
TEST(Ease, ProgressOutsideTheUnitRangeIsClamped) {
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::OutBack, 1.5f), 1.0f);
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::InCirc, -0.5f), 0.0f);
}
