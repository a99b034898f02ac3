#include "engine/ui/UIScreen.h"

#include "engine/core/Application.h"

namespace engine {

// The application holds the instance, so each application has its own size.
UIScreen& UIScreen::Current() { return Application::Current().GetOrAddService<UIScreen>(); }

}  // namespace engine
