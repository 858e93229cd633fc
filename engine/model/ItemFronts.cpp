// An item's drawing rectangle and front parts for the in-front test. Built with the depth order;
// until then these do nothing and say so once in the trace.
#include "engine/model/Engine.h"
#include "engine/model/Item.h"

namespace engine {

void Item::UpdateGraphRect() { engine_->TraceOnce("STUB: Item::UpdateGraphRect arrives with the item fronts"); }

void Item::ScanFronts() { engine_->TraceOnce("STUB: Item::ScanFronts arrives with the item fronts"); }

}  // namespace engine
