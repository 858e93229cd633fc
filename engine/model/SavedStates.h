#pragma once

#include <string>
#include <vector>

#include "engine/model/FieldTable.h"
#include "engine/model/Records.h"
#include "engine/model/Value.h"

namespace engine {

// The saved state of the inventory (one engine-wide object). The inventory panel keeps its state in
// these fields, so the record and the panel read the same names.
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
    bool AuxRelease = false;
    bool Dragging = false;
    int BoxDragged = -1;  // slot of the selected box, -1 for none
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
    Item* ItemRolled = nullptr;
    bool Visible = true;
    std::vector<Item*> Items;  // 0-based, most recent first
    Value BoxRectLeft;

    static constexpr int BoxCount = 28;
    static const FieldTable<InventarioFields>& SavedFields();
};

// The saved state of the dialogue manager.
struct BlockAdminFields {
    int DialogTimerCurrentType = 0;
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
    int curBlockIndex = 0;
    Block* curBlock = nullptr;

    static const FieldTable<BlockAdminFields>& SavedFields();
};

// The saved state of one dialogue node.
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
