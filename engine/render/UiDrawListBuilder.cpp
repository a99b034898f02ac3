#include "engine/render/UiDrawListBuilder.h"

#include "engine/core/Application.h"
#include "engine/render/Font.h"
#include "engine/ui/UIScreen.h"

namespace engine::render {

void BuildUiDrawList(Application& app, int screenWidth, int screenHeight, Font& font, DrawList2D& out) {
    (void)font;
    out.Clear();
    app.GetOrAddService<UIScreen>().size = {static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
}

}  // namespace engine::render
