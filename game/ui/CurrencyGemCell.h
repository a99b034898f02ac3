#pragma once
// The HUD's gem counter: money text on every refresh, a plain number while it counts up.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

class CurrencyGemCell : public engine::Component {
public:
    engine::Ref<engine::Text> txt_cashCount;
    double gemShow = 0;

    void OnEnable() override;
    void OnDisable() override;

    void RefreshCurrency();
    void RefreshCurrencyWithTween();

    static void Reflect(engine::Fields<CurrencyGemCell>& f) { f.Field("txt_cashCount", &CurrencyGemCell::txt_cashCount); }

private:
    engine::Tween counting_;
};
