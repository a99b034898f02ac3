#pragma once
// The HUD's cash counter: redraws itself on "RefreshCurrency" while active, as money text, and can
// count up to the wallet over 0.3 s.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

class CurrencyCell : public engine::Component {
public:
    engine::Ref<engine::Text> txt_cashCount;
    // Count up on every change instead of jumping to the new value (designer data).
    bool tweenOnRefresh = true;
    double cashShow = 0;

    void OnEnable() override;
    void OnDisable() override;

    void RefreshCurrency();
    void RefreshCurrencyWithTween();
    void OnCurrencyChanged();

    // The text the counter shows now.
    std::string Shown() const;

    static void Reflect(engine::Fields<CurrencyCell>& f) {
        f.Field("txt_cashCount", &CurrencyCell::txt_cashCount).Field("tweenOnRefresh", &CurrencyCell::tweenOnRefresh);
    }

private:
    void Write(double value);
    engine::Tween counting_;
};
