#pragma once

// The parsed form of library symbols, shared by the reader, the templates and the builder.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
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
    std::string name;
    std::string symbol;
    // An inline child's own symbol, "<owner>/<name or place>", made once the file is read and
    // shared by every object made of it.
    std::string inlineSymbol;
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    std::optional<bool> visible;  // unset: the symbol's own default
    int firstFrame = 0;           // 0: on every frame
    int lastFrame = 0;
    std::vector<ShapeDef> shapes;  // as read: drawn into `drawing` once the file is read, then let go
    Graphics drawing;              // shared by every object made of this child
    std::shared_ptr<const TextDef> text;  // a text child's alone: most children are not texts
    std::vector<ChildDef> children;
};

struct ActionDef {
    enum class Kind { Stop, Play, SyncEnd, PlayWalk, LanguageFrame, Call, Sound, GotoAndPlay, GotoAndStop };
    Kind kind = Kind::Stop;
    std::string text;  // direction, script, sound or label
    int frame = 0;     // goto target when given as a number
};

struct SymbolDef {
    std::string name;
    std::string file;
    std::string path;  // JSON path of the symbol
    DisplayKind kind = DisplayKind::Clip;
    int frames = 1;
    std::vector<FrameLabel> labels;
    std::vector<TimelineScene> scenes;
    std::map<int, std::vector<ActionDef>> actions;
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

    bool hasLabel(const std::string& label) const {
        for (const auto& l : labels)
            if (l.name == label) return true;
        return false;
    }
};

}  // namespace platform
