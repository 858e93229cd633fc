#pragma once

#include <optional>
#include <string>

#include "engine/model/ClipPath.h"
#include "engine/model/Records.h"
#include "platform/display/Geometry.h"

namespace engine {

// Which way a character turns toward something, and the verbs of the scene menu mcMenuScene.

// The facing ("FRONT", "BACK", "LEFT", "RIGHT") of a point toward a rectangle, both in root
// coordinates. Edges count as inside; corner ties go to the vertical facing.
std::string FacingFromPoint(platform::Point at, const platform::Rect& target);

// The facing of a character clip's registration point toward a clip's bounds, or nothing when a
// clip is missing or a position is not a number.
std::optional<std::string> FacingTowards(const DisplayPtr& character, const DisplayPtr& target);
// Toward an item: its footprint mcBase when it has one, else its drawing mcGraph.
std::optional<std::string> FacingTowards(const DisplayPtr& character, const Item* target);

// The facing a character clip shows now, standing or walking: its frame label (*_Front, *_Back,
// *_Lateral*) and, for the lateral art drawn facing the character's DrawnFacing, its mirroring.
// Nothing on a frame of another label.
std::optional<std::string> ShownFacing(const platform::Clip& clip, const MovieCharacter* character);

// A verb button of mcMenuScene was picked (mcTouchHand, mcTouchMouth, mcTouchEye, or the older
// mcHand, mcMouth, mcEye): the player turns toward the sequence's target, its face goes back to
// normal, the verb's task of the menu task's sequence starts and the menu task completes.
void UseSceneVerb(Engine& engine, const DisplayPtr& button);

}  // namespace engine
