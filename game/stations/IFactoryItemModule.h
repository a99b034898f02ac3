#pragma once
// What the modules of a production machine offer one another, so a line can pass items between
// any two of them.
class Item;

class IFactoryItemModule {
public:
    virtual ~IFactoryItemModule() = default;
    virtual bool CanAcceptItem() = 0;
    virtual void AcceptItem(Item* item) = 0;
    virtual bool CanOutputItem() = 0;
    // Null when nothing comes out.
    virtual Item* OutputItem() = 0;
};
