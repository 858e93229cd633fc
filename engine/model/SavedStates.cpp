/*
 * Builds the tables that pair saved names with the members of the inventory, dialogue manager and
 * dialogue node records. Each table is a function-local static, filled by a lambda on the first
 * call of SavedFields and handed out by const reference, so all callers share one table per record
 * type. Ordinary entries are member pointers and need only the record itself. Three inventory
 * entries lead to fields on the engine instead, so they need a record whose Host is set.
 */
#include "engine/model/SavedStates.h"

#include <stdexcept>

#include "engine/model/Engine.h"

namespace engine {

namespace {

// Gives the bound entries their engine and turns an unbound inventory into a std::logic_error that
// names the field, instead of a null dereference.
Engine& HostOf(InventarioFields& inventory, const char* field) {
    if (!inventory.Host)
        throw std::logic_error(std::string("inventory record: ") + field + " is kept on the engine, and the inventory is bound to none");
    return *inventory.Host;
}

}  // namespace

const FieldTable<InventarioFields>& InventarioFields::SavedFields() {
    static const FieldTable<InventarioFields> table = [] {
        FieldTable<InventarioFields> t;
        using I = InventarioFields;
        // Host has no entry: it is the link the bound entries go through. They use a function
        // because a pointer to a member of InventarioFields cannot name a member of Engine. The
        // function looks up the engine from the record it is given, so the table holds no engine
        // and can be built before an inventory is bound.
        t.Add("SlotsDown", &I::SlotsDown)
            .Add("Refresh", &I::Refresh)
            .Add("FromRelease", &I::FromRelease)
            .Add("nBoxesVisible", &I::nBoxesVisible)
            .Add("ConMsgInvBorde", &I::ConMsgInvBorde)
            .Add("LabelFromDragHit", &I::LabelFromDragHit)
            .Add("AnulaBoxOnPress", &I::AnulaBoxOnPress)
            .Add("AnularDragBoxOnPress", &I::AnularDragBoxOnPress)
            .Add("LastBoxPressed", &I::LastBoxPressed)
            .AddBound("AuxRelease", [](I& r) -> FieldRef { return &HostOf(r, "AuxRelease").AuxRelease; })
            .Add("Dragging", &I::Dragging)
            .AddBound("BoxDragged", [](I& r) -> FieldRef { return &HostOf(r, "BoxDragged").BoxDragged; })
            .Add("RealItemDragged", &I::RealItemDragged)
            .Add("RealTargetItem", &I::RealTargetItem)
            .Add("ItemDragged", &I::ItemDragged)
            .Add("LastItemDragged", &I::LastItemDragged)
            .Add("LastItemTargeted", &I::LastItemTargeted)
            .Add("FirstIndex", &I::FirstIndex)
            .Add("nItems", &I::nItems)
            .Add("nBoxes", &I::nBoxes)
            .Add("DisplayOwner", &I::DisplayOwner)
            .Add("CurTargetItem", &I::CurTargetItem)
            .Add("CurFriend", &I::CurFriend)
            .AddBound("ItemRolled", [](I& r) -> FieldRef { return &HostOf(r, "ItemRolled").ItemRolled; })
            .Add("Visible", &I::Visible)
            .Add("Items", &I::Items)
            .Add("BoxRectLeft", &I::BoxRectLeft);
        return t;
    }();
    return table;
}

const FieldTable<BlockAdminFields>& BlockAdminFields::SavedFields() {
    static const FieldTable<BlockAdminFields> table = [] {
        FieldTable<BlockAdminFields> t;
        using A = BlockAdminFields;
        // The names are literals apart from the member pointers: renaming a member in C++ leaves
        // its saved name alone, and a new member stays out of the table until it gets a line here.
        t.Add("DialogTimerCurrentType", &A::DialogTimerCurrentType)
            .Add("Started", &A::Started)
            .Add("swNextBlock", &A::swNextBlock)
            .Add("DialogWindowVisible", &A::DialogWindowVisible)
            .Add("MainMovie", &A::MainMovie)
            .Add("LastOptionBlock", &A::LastOptionBlock)
            .Add("prevBlock", &A::prevBlock)
            .Add("OptionFrame1", &A::OptionFrame1)
            .Add("OptionFrame2", &A::OptionFrame2)
            .Add("State", &A::State)
            .Add("BlockName", &A::BlockName)
            .Add("curBlockIndex", &A::curBlockIndex)
            .Add("curBlock", &A::curBlock);
        return t;
    }();
    return table;
}

const FieldTable<BlockFields>& BlockFields::SavedFields() {
    static const FieldTable<BlockFields> table = [] {
        FieldTable<BlockFields> t;
        using B = BlockFields;
        t.Add("TalkDelay", &B::TalkDelay)
            .Add("OptionsShowed", &B::OptionsShowed)
            .Add("AditionalDelay", &B::AditionalDelay)
            .Add("InitialDelay", &B::InitialDelay)
            .Add("curInitialDelay", &B::curInitialDelay)
            .Add("EmptyMessage", &B::EmptyMessage)
            .Add("MessageSelected", &B::MessageSelected)
            .Add("curAditionalDelay", &B::curAditionalDelay)
            .Add("curTalkDelay", &B::curTalkDelay)
            .Add("Used", &B::Used)
            .Add("Voice", &B::Voice);
        return t;
    }();
    return table;
}

}  // namespace engine
