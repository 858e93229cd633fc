#pragma once

#include <string>
#include <vector>

#include "engine/model/FieldTable.h"
#include "engine/model/Records.h"
#include "engine/model/Value.h"

namespace engine {

// The saved state of the inventory (one engine-wide object). The inventory panel derives from this,
// so the record and the panel read the same members.
struct InventarioFields {
    bool SlotsDown = false;
    bool Refresh = true;
    bool FromRelease = false;
    int nBoxesVisible = 0;
    int ConMsgInvBorde = 0;
    bool LabelFromDragHit = false;
    bool AnulaBoxOnPress = false;
    bool AnularDragBoxOnPress = false;
    ClipPtr LastBoxPressed;
    bool Dragging = false;
    Item* RealItemDragged = nullptr;
    Item* RealTargetItem = nullptr;
    Item* ItemDragged = nullptr;
    Item* LastItemDragged = nullptr;
    Item* LastItemTargeted = nullptr;
    int FirstIndex = 0;
    int nItems = 0;
    int nBoxes = 0;
    bool DisplayOwner = false;
    Item* CurTargetItem = nullptr;
    Friend* CurFriend = nullptr;
    bool Visible = true;
    std::vector<Item*> Items;  // 0-based, most recent first
    Value BoxRectLeft;
    // AuxRelease, BoxDragged and ItemRolled are saved with this record but kept on the engine, where
    // pointer input reads them; the record reaches them through this engine.
    Engine* Host = nullptr;

    static constexpr int BoxCount = 28;
    static const FieldTable<InventarioFields>& SavedFields();
};

struct BlockFields;

// The saved state of the dialogue manager, which derives from this. Its virtuals give the save the
// manager's nodes: 1-based, in the order they were added, a node's place being its saved id.
struct BlockAdminFields {
    BlockAdminFields() = default;
    BlockAdminFields(const BlockAdminFields&) = default;
    BlockAdminFields& operator=(const BlockAdminFields&) = default;
    virtual ~BlockAdminFields() = default;

    int DialogTimerCurrentType = 0;  // 0 initial, 1 talk, 2 additional counter
    bool Started = false;
    bool swNextBlock = false;
    bool DialogWindowVisible = false;
    ClipPtr MainMovie;
    Block* LastOptionBlock = nullptr;
    int prevBlock = 0;
    int OptionFrame1 = 1;
    int OptionFrame2 = 2;
    std::string State = "D";
    std::string BlockName;
    int curBlockIndex = 0;  // 0: no block has that name
    Block* curBlock = nullptr;

    virtual int SavedBlockCount() const { return 0; }
    virtual Block* SavedBlockAt(int /*position*/) const { return nullptr; }
    virtual BlockFields* SavedBlockFieldsAt(int /*position*/) const { return nullptr; }
    // The saved id of `block`, 0 when the manager does not hold it.
    virtual int SavedBlockId(const Block* /*block*/) const { return 0; }

    static const FieldTable<BlockAdminFields>& SavedFields();
};

// The saved state of one dialogue node; the node derives from this.
struct BlockFields {
    int TalkDelay = 0;
    bool OptionsShowed = false;
    int AditionalDelay = 5;
    int InitialDelay = 0;
    int curInitialDelay = 0;
    bool EmptyMessage = false;
    std::string MessageSelected;
    int curAditionalDelay = 0;
    int curTalkDelay = 0;
    bool Used = false;
    engine::Voice* Voice = nullptr;

    static const FieldTable<BlockFields>& SavedFields();
};

}  // namespace engine
