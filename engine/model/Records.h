#pragma once

#include <memory>
#include <string>
#include <variant>

namespace platform {
class Clip;
class DisplayObject;
class SoundChannel;
}  // namespace platform

namespace engine {

// The records of the declared game. Each is owned by the engine's registries for the whole run;
// everything else holds plain pointers to them.
class Engine;
class Scene;
class Item;
class Friend;
class Task;
struct OptionText;
struct ClipPair;
class LanguageEntry;
// Records of later steps, referenced by the engine state already.
class MovieCharacter;
class Voice;
class Dialog;
class Gesture;
class SortRule;
class SceneGroup;
class Minigame;
class SaveHook;
class BlockAdmin;
class Block;
class ItemFamily;
class DialogOption;
class SpeechLine;
class SpeechPool;
class RepeatTracker;
class Tip;
class TipManager;

using ClipPtr = std::shared_ptr<platform::Clip>;
using ChannelPtr = std::shared_ptr<platform::SoundChannel>;

// A task's target item slot: the resolved item, or an id text that a builder stored there.
using ItemSlot = std::variant<std::monostate, Item*, std::string>;

}  // namespace engine
