/*
 * Grants its reward at once for a ticket, or after a rewarded video reports success. Both paths
 * raise the grant first and OnWatchRVSuccess after it. requesting_ spans the time from request to
 * answer and blocks further clicks, while ticket changes only switch the icons.
 */
#include "game/ui/Button_RV.h"

#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/EventCenter.h"
#include "game/framework/Managers.h"
#include "game/services/AdsManager.h"

void Button_RV::OnEnable() {
    RewardButtonBase::OnEnable();
    OnTicketRefresh();
    Data::Currency().onTicketChange.Add(this, [this](int32_t tickets) { OnTicketRefresh(tickets); });
}

void Button_RV::OnDisable() {
    RewardButtonBase::OnDisable();
    Data::Currency().onTicketChange.Remove(this);
}

void Button_RV::OnBtnClick() {
    if (requesting_) return;
    CurrencyDataModel& wallet = Data::Currency();
    if (wallet.CheckTicketsEnough(1)) {
        wallet.CostTickets(1, message_Name, message_Source);
        wallet.Save();
        GetRewardEvent.Invoke();
        EventCenter::Invoke("OnWatchRVSuccess");
        return;
    }
    AdsManager* ads = Managers::AD();
    if (!ads) return;
    // The grant is the one of this click: the listeners now, whatever happens to them meanwhile.
    CurrencyAction<> grant = GetRewardEvent;
    engine::Ref<Button_RV> self(this);
    // Locked before the request: if the answer came inside the call, locking afterwards would
    // leave the button locked for good.
    SetRequesting(true);
    ads->TryShowRewardedAd(message_Name, message_Source, [self, grant](bool success) {
        // Unlocked before the grant, so a listener that disables the button, as one starting a
        // cooldown does, has the last word.
        if (Button_RV* button = self.Get()) button->SetRequesting(false);
        if (!success) return;
        grant.Invoke();
        EventCenter::Invoke("OnWatchRVSuccess");
    });
}

void Button_RV::OnTicketRefresh() {
    const bool hasTickets = Data::Currency().TicketCount() > 0;
    if (rvRoot) rvRoot->SetActive(!hasTickets);
    if (ticketRoot) ticketRoot->SetActive(hasTickets);
}

void Button_RV::OnTicketRefresh(int) { OnTicketRefresh(); }

void Button_RV::SetRequesting(bool requesting) {
    // A repeated lock must not get through, or it would save the disabled state as
    // interactableBefore_ and unlocking would restore that.
    if (requesting == requesting_) return;
    requesting_ = requesting;
    if (!button) return;
    if (requesting) {
        interactableBefore_ = button->interactable;
        button->interactable = false;
    } else {
        button->interactable = interactableBefore_;
    }
}
