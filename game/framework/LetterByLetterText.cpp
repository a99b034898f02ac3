/*
 * Reveals a text one code point at a time: OnEnable takes the current text, blanks it and starts a
 * routine that writes ever longer prefixes.
 */
#include "game/framework/LetterByLetterText.h"

namespace {

// UTF-8 continuation bytes have the form 10xxxxxx. In "é" (C3 A9), C3 counts as a letter start and
// A9 does not.
bool StartsLetter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

}  // namespace

void LetterByLetterText::Awake() {
    if (!textComponent) textComponent.Reset(TryGetComponent<engine::Text>());
}

void LetterByLetterText::OnEnable() {
    engine::Text* text = textComponent.Get();
    if (!text) return;
    fullText = text->text;
    text->text.clear();
    // The routine belongs to this component, so disabling it stops the reveal.
    reveal_ = engine::StartRoutine(*this, ShowText());
}

engine::Task<void> LetterByLetterText::ShowText() {
    const size_t letters = LetterCount(fullText);
    for (size_t shown = 1; shown <= letters; ++shown) {
        if (engine::Text* text = textComponent.Get()) text->text = Prefix(fullText, shown);
        if (shown == letters) break;
        engine::WaitSeconds delay(letterDelay);
        co_await delay;
    }
}

std::string LetterByLetterText::Prefix(const std::string& text, size_t letters) {
    size_t seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (!StartsLetter(text[i])) continue;
        // The cut falls where the next letter starts, so no letter is split: for "héy" and 2
        // letters it is at byte 3, after both bytes of "é".
        if (seen == letters) return text.substr(0, i);
        ++seen;
    }
    return text;
}

size_t LetterByLetterText::LetterCount(const std::string& text) {
    size_t count = 0;
    for (char c : text) count += StartsLetter(c) ? 1 : 0;
    return count;
}
