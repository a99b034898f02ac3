/*
 * Turns trigger contacts into player events and pushes prices, captions and progress into
 * whichever widgets are bound; an unbound widget is skipped. The remembered presence of the player
 * links the trigger handlers with SetActive, so a label revealed under a standing player raises
 * the same event as a real step onto it.
 */
#include "game/progression/CostLabel.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "game/framework/VantoUtility.h"

void CostLabel::OnTriggerEnter(engine::Collider& other) {
    if (!other.Owner().CompareTag("Player")) return;
    // Recorded before the IsActive test, so an entry onto a hidden label is kept until SetActive
    // shows it.
    playerInside_ = true;
    if (IsActive) onPlayerEnter.Invoke();
}

void CostLabel::OnTriggerExit(engine::Collider& other) {
    if (!other.Owner().CompareTag("Player")) return;
    playerInside_ = false;
    onPlayerExit.Invoke();
}

void CostLabel::SetActive(bool active) {
    // Must be worked out before IsActive is overwritten. Hidden to shown with the player inside
    // gives true; showing an already shown label gives false, so the entry is not raised twice.
    const bool shownUnderPlayer = active && !IsActive && playerInside_;
    IsActive = active;
    if (visiableObj) visiableObj->SetActive(active);
    onCostLabelShow.Invoke(active);
    // A label shown under a player already standing on it takes the cash as if stepped onto.
    if (shownUnderPlayer) onPlayerEnter.Invoke();
}

void CostLabel::SetProgress(float value) {
    if (slider) slider->SetValue(std::clamp(value, 0.0f, 1.0f));
}

void CostLabel::SetIsRvCost(bool isRV) {
    if (rvCell) rvCell->SetActive(isRV);
    if (costCell) costCell->SetActive(!isRV);
}

void CostLabel::SetData(int starCount, const std::string& costLabeltext, const std::string& bubbleSprite,
                        const std::string& bubbleText) {
    if (txt_star) txt_star->text = "+" + std::to_string(starCount);
    if (img_icon) img_icon->sprite = bubbleSprite;
    if (txt_description) txt_description->text = Unescape(bubbleText);
    if (txt_costLabeltext) txt_costLabeltext->text = Unescape(costLabeltext);
}

void CostLabel::SetCost(double cost) {
    if (txt_cost) txt_cost->text = VantoUtility::ToCashFormatString(cost);
}

std::string CostLabel::Unescape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end has no partner to read and is kept as it is.
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        // The increment consumes the escaped character too, so the four characters a, backslash,
        // n, b come out as three.
        switch (char c = text[++i]) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            case 'f': out += '\f'; break;
            case 'v': out += '\v'; break;
            case 'a': out += '\a'; break;
            case 'e': out += '\x1b'; break;
            default: out += c; break;  // "\\" and escaped punctuation stand for themselves
        }
    }
    return out;
}
