#pragma once
// Types its text out letter by letter every time its object becomes active: the text shown at that
// moment is revealed from the first letter on; hiding the object stops the reveal where it is.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "engine/task/Routines.h"
#include "engine/ui/Text.h"

class LetterByLetterText : public engine::Component {
public:
    float letterDelay = 0.1f;  // seconds of game time between letters
    engine::Ref<engine::Text> textComponent;  // the text on the same object unless set
    std::string fullText;

    void Awake() override;
    void OnEnable() override;

    // The first `letters` letters (UTF-8 code points, not bytes) of the text.
    static std::string Prefix(const std::string& text, size_t letters);
    static size_t LetterCount(const std::string& text);

    static void Reflect(engine::Fields<LetterByLetterText>& f) {
        f.Field("letterDelay", &LetterByLetterText::letterDelay).Field("textComponent", &LetterByLetterText::textComponent);
    }

private:
    engine::Task<void> ShowText();

    engine::RoutineHandle reveal_;
};
