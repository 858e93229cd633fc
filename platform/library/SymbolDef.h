#pragma once

// The parsed form of library symbols, shared by the reader, the templates and the builder.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/Clip.h"
#include "platform/display/Graphics.h"
#include "platform/display/TextField.h"

namespace platform {

struct ShapeDef {
    enum class Kind { Rect, RoundRect, Ellipse, Circle, Polygon };
    Kind kind = Kind::Rect;
    std::array<double, 6> box{};  // rect/ellipse: x y w h; roundRect: + corner w h; circle: cx cy r
    std::vector<Point> points;
    std::optional<FillStyle> fill;
    std::optional<LineStyle> line;
};

struct TextDef {
    std::string text;
    TextFormat format;
    AutoSize autoSize = AutoSize::None;
    double width = 100;
    double height = 20;
    bool wordWrap = false;
    bool multiline = false;
    std::optional<Rgb> background;
    std::optional<Rgb> border;
};

struct ChildDef {
    enum class Kind { Symbol, Shapes, Text, Group };
    Kind kind = Kind::Symbol;
    std::string path;  // a symbol child's JSON path, for messages (the others need none)
    std::string name;  // as read: moved into the owner's record once the file is read
    std::string symbol;
    // Once the file is read, in the owner's record: the name (null: none) and an inline child's own
    // symbol, "<owner>/<name or place>" (null for a symbol child), shared by every object made of it.
    const std::string* keptName = nullptr;
    const std::string* inlineSymbol = nullptr;
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    std::optional<bool> visible;  // unset: the symbol's own default
    int firstFrame = 0;           // 0: on every frame
    int lastFrame = 0;
    std::vector<ShapeDef> shapes;  // as read: drawn into `drawing` once the file is read, then let go
    Graphics drawing;              // shared by every object made of this child
    std::shared_ptr<const TextDef> text;  // a text child's alone: most children are not texts
    std::vector<ChildDef> children;

    const std::string& shownName() const { return keptName ? *keptName : name; }
};

struct ActionDef {
    enum class Kind { Stop, Play, SyncEnd, PlayWalk, LanguageFrame, Call, Sound, GotoAndPlay, GotoAndStop };
    Kind kind = Kind::Stop;
    std::string text;  // direction, script, sound or label
    int frame = 0;     // goto target when given as a number
};

// What the clips made of a symbol keep of it while they play, shared by all of them, so that a library
// may let the rest of the definition go once its trees are made.
struct SymbolRecord {
    std::string name;
    std::vector<FrameLabel> labels;  // in the form a clip keeps them
    std::vector<std::pair<int, std::vector<ActionDef>>> actions;  // by frame, in frame order
    // The names of the symbol's children, its groups' children included, and its inline children's
    // own symbols, as the objects made of them show them.
    std::vector<std::string> texts;
};

struct SymbolDef {
    std::string name;
    std::string file;
    std::string path;  // JSON path of the symbol
    DisplayKind kind = DisplayKind::Clip;
    int frames = 1;
    std::vector<FrameLabel> labels;  // as read: moved into the record once the file is read
    std::vector<TimelineScene> scenes;
    std::map<int, std::vector<ActionDef>> actions;  // as read: moved into the record
    std::vector<ShapeDef> shapes;  // as read: drawn into `drawing` once the file is read, then let go
    Graphics drawing;              // shared by every object made of this symbol
    std::vector<ChildDef> children;
    // The timeline children's edge index, made once the file is read for a clip with many of them
    // and shared by every clip made of the symbol.
    std::shared_ptr<const TimelineEdgeIndex> timelineEdges;
    bool room = false;
    // Timeline children made the first time the playhead enters their range, not with the clip: for a
    // clip of many pages of which a game shows few.
    bool childrenWhenShown = false;
    // A room's vertical place on the stage; negative raises a room drawn for a lower band.
    double stageY = 0;
    bool visible = true;
    // Made once the file is read, taking the labels, the frame actions and the children's names.
    std::shared_ptr<const SymbolRecord> record;

    bool hasLabel(const std::string& label) const {
        for (const auto& l : labels)
            if (l.name == label) return true;
        return false;
    }
};

}  // namespace platform
