#pragma once

#include "engine/model/Services.h"
#include "engine/save/PropertyOrder.h"

namespace engine {

// The game's persistence: storage folders and small files, the file layer, id lists, saved records,
// value references and the save and load machines. Each share declares its operations here and
// defines them in its own file; what no share serves yet stays on the engine's traced defaults.
class SaveService : public Persistence {
public:
    // The saved classes' property orders (SavedRecords.cpp).
    void DeclareStateFieldNames() override;
    PropertyOrders& Orders() { return orders_; }

private:
    PropertyOrders orders_;
};

}  // namespace engine
