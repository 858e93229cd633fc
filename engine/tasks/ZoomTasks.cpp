/*
 * Starts and steps the tasks that zoom a scene's clip onto a region or back to its normal
 * placement. ZoomStart settles the mode, finds the scene, saves its normal size on entering a
 * zoom, and measures the end placement by briefly enlarging the clip. An immediate zoom is applied
 * and completed in that same call. A gradual one leaves targets and per-frame steps on the task
 * and running positions on the clip, then StepZoom advances it until the last frame. StartZoomTask
 * must therefore run before StepZoom, which depends on the scene, clip and targets it stored.
 */
#include "engine/tasks/ZoomTasks.h"

#include <cmath>
#include <exception>
#include <string>

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Scene.h"
#include "engine/model/Task.h"
#include "platform/display/Clip.h"
#include "platform/display/Container.h"

namespace engine {

namespace {

constexpr double kStageWidth = 800;

// The running copies of a gradual zoom, kept on the scene clip between frames.
constexpr const char* kRunX = "ZoomRunX";
constexpr const char* kRunY = "ZoomRunY";
constexpr const char* kRunXScale = "ZoomRunXScale";
constexpr const char* kRunYScale = "ZoomRunYScale";

// A property that is missing or holds something other than a number gives the fallback, so a step
// can still go on from the clip's present value.
double Prop(const platform::Clip& clip, const char* name, double fallback) {
    const platform::PropValue& value = clip.props().get(name);
    const double* number = std::get_if<double>(&value);
    return number ? *number : fallback;
}

void KeepView(Scene& scene, const platform::Clip& clip) {
    scene.CurrentX = clip.x();
    scene.CurrentY = clip.y();
    scene.CurrentXScale = clip.scaleX();
    scene.CurrentYScale = clip.scaleY();
}

// The frames of a gradual zoom, or 0 when it has none: it then acts at once.
int ZoomFrameCount(const Task& t) {
    // An unset, negative or NaN count gives 0. Fractions are cut off: 12.9 gives 12 frames, and
    // 0.5 gives 0, which makes the zoom act at once.
    double frames = t.Work().ZoomFrames.IsSet() ? t.Work().ZoomFrames.ToNumber() : 0;
    if (std::isnan(frames) || frames <= 0) return 0;
    return static_cast<int>(frames);
}

// Lives only for the one StartZoomTask call. Whatever later frames need has to be stored on the
// task, the scene or the clip's properties, not in this object.
class ZoomStart {
public:
    explicit ZoomStart(Task& task) : t_(task), e_(task.Host()) {}

    void Run() {
        std::string mode = t_.SubType;
        const bool gradual = mode == "TWEEN" || mode == "TWEEN_RESET";
        // Fast testing skips the animation silently, while a missing frame count is traced. Only
        // the local mode changes, so messages built from SubType still name the subtype the task
        // was given.
        if (gradual && (e_.FastTesting || ZoomFrameCount(t_) == 0)) {
            if (!e_.FastTesting)
                e_.TraceOnce("ZOOM " + mode + " without ZoomFrames (" + t_.Where() + "): zoomed at once");
            mode = mode == "TWEEN" ? "DIRECT" : "RESET";
        }
        if (!FindScene()) return;
        Scene& s = *t_.Scene;
        platform::Clip& c = *s.Clip;
        const bool zoomIn = mode == "DIRECT" || mode == "TWEEN";
        // The normal size is saved only when entering a zoom. Saving it again during a second zoom
        // in would record the enlarged size as normal, and a later reset would restore that.
        if (zoomIn && !s.InZoom) {
            s.InitialWidth = c.width();
            s.InitialHeight = c.height();
            s.InitialScaleX = c.scaleX();
            s.InitialScaleY = c.scaleY();
            s.InZoom = true;
        } else if (!zoomIn && s.InZoom) {
            s.InZoom = false;
        }
        // DIRECT also goes back to the normal placement first, so Measure multiplies the normal
        // size and not one already enlarged by an earlier zoom. The gradual modes skip this and
        // start from where the clip stands.
        if (mode == "DIRECT" || mode == "RESET") {
            c.setX(s.InitialX);
            // Another scene's clip keeps its height on the stage.
            if (&s == e_.curScene) c.setY(s.InitialY);
            c.setScaleX(s.InitialScaleX);
            c.setScaleY(s.InitialScaleY);
        }
        if (mode == "RESET") {
            s.CurrentX = s.InitialX;
            s.CurrentY = s.InitialY;
            s.CurrentXScale = c.scaleX();
            s.CurrentYScale = c.scaleY();
            t_.EditWork().MovingClip = s.Clip;
            t_.Complete();
            return;
        }
        if (!Measure(mode)) return;
        if (mode == "DIRECT") {
            c.setX(t_.Work().TargetX.ToNumber());
            c.setY(t_.Work().TargetY.ToNumber());
            c.setWidth(t_.Work().TargetWidth.ToNumber());
            c.setHeight(t_.Work().TargetHeight.ToNumber());
            KeepView(s, c);
            c.setAlpha(0);  // redrawn
            c.setAlpha(1);
            t_.Complete();
            return;
        }
        StartGradual(ZoomFrameCount(t_));
    }

private:
    bool FindScene() {
        const std::string name = t_.SceneName.IsSet() ? t_.SceneName.ToText() : "";
        // An empty name means the current scene; a given one is upper-cased for the lookup. The
        // result stays on the task because Measure, StartGradual and StepZoom all use it.
        t_.Scene = name.empty() ? e_.curScene : e_.FindScene(UpperCase(name));
        if (t_.Scene && t_.Scene->Clip) return true;
        t_.Complete();
        e_.HaltEngine("ZOOM " + t_.SubType + " of " + t_.Where() + ": no scene " +
                      (name.empty() ? std::string("is current") : "\"" + name + "\" with a clip"));
        return false;
    }

    // The end placement that brings the region to the stage's top-left corner at
    // the stage's width; false (halted) when the region is missing.
    bool Measure(const std::string& mode) {
        TaskWork& w = t_.EditWork();
        Scene& s = *t_.Scene;
        platform::Clip& c = *s.Clip;
        const std::string regionName = e_.Storage().ResolveValue(Value(t_.MovieName.str()), &t_, false).ToText();
        DisplayPtr region = ChildNamed(s.Clip, regionName);
        if (!region) {
            t_.Complete();
            e_.HaltEngine("ZOOM " + t_.SubType + " of " + t_.Where() + ": the scene " + s.Name +
                          " has no region clip \"" + regionName + "\"");
            return false;
        }
        const double regionWidth = region->getBounds(nullptr).width;
        // Written as a negated test so that NaN is refused along with zero and negative widths,
        // before the width is used as a divisor.
        if (!(regionWidth > 0)) {
            t_.Complete();
            e_.HaltEngine("ZOOM " + t_.SubType + " of " + t_.Where() + ": the region clip \"" + regionName +
                          "\" has no width");
            return false;
        }
        // A region 400 wide gives a factor of 2, so a clip 800 wide is set to 1600. The height
        // takes the same factor, which keeps the proportions.
        const double factor = kStageWidth / regionWidth;
        const double scaleX = c.scaleX(), scaleY = c.scaleY();
        c.setWidth(c.width() * factor);
        c.setHeight(c.height() * factor);
        // The region's origin, and the stage's, in the space the scene clip is placed in.
        platform::Point origin = region->localToGlobal({0, 0});
        platform::Point stageCorner{0, 0};
        if (const platform::Container* parent = c.parent()) {
            origin = parent->globalToLocal(origin);
            stageCorner = parent->globalToLocal(stageCorner);
        }
        // TWEEN_RESET aims at the saved normal placement and ignores the measured one, yet it
        // still needs a region with a width, since the checks above come first.
        if (mode == "TWEEN_RESET") {
            w.TargetX = s.InitialX;
            w.TargetY = s.InitialY;
            w.TargetWidth = s.InitialWidth;
            w.TargetHeight = s.InitialHeight;
            w.TargetXScale = s.InitialScaleX;
            w.TargetYScale = s.InitialScaleY;
        } else {
            // Moves the clip by the region's distance from the stage corner. With the clip at x 0
            // and the enlarged region's origin at 300, the target is -300.
            w.TargetX = c.x() - (origin.x - stageCorner.x);
            w.TargetY = c.y() - (origin.y - stageCorner.y);
            const platform::Rect box = c.boxInParent();
            w.TargetWidth = box.width;
            w.TargetHeight = box.height;
            // A clip that had no size when the zoom began has no base width: its scale is read as it is.
            const double baseWidth = s.InitialWidth / s.InitialScaleX, baseHeight = s.InitialHeight / s.InitialScaleY;
            // The base width is the clip's width at scale 1. With 800 saved at scale 1 and a box
            // 1600 wide, the target scale is 2.
            w.TargetXScale = std::isfinite(baseWidth) && baseWidth != 0 ? box.width / baseWidth : c.scaleX();
            w.TargetYScale = std::isfinite(baseHeight) && baseHeight != 0 ? box.height / baseHeight : c.scaleY();
        }
        w.MovingClip = s.Clip;
        // The enlargement served only for measuring. Without putting the scales back, a gradual
        // zoom would begin at its final size.
        c.setScaleX(scaleX);
        c.setScaleY(scaleY);
        return true;
    }

    // Each step is start minus target, so StepZoom subtracts it: going from x 0 to -300 in 30
    // frames gives a step of 10. The gradual modes arrive with a count above 0, because Run turns
    // them into immediate ones otherwise.
    void StartGradual(int frames) {
        TaskWork& w = t_.EditWork();
        platform::Clip& c = *t_.Scene->Clip;
        t_.DeltaX = (c.x() - w.TargetX.ToNumber()) / frames;
        t_.DeltaY = (c.y() - w.TargetY.ToNumber()) / frames;
        w.DeltaWidth = (c.width() - w.TargetWidth.ToNumber()) / frames;
        w.DeltaHeight = (c.height() - w.TargetHeight.ToNumber()) / frames;
        w.DeltaXScale = (c.scaleX() - w.TargetXScale) / frames;
        w.DeltaYScale = (c.scaleY() - w.TargetYScale) / frames;
        w.CurZoomFrame = 0;
        c.props().set(kRunX, c.x());
        c.props().set(kRunY, c.y());
        c.props().set(kRunXScale, c.scaleX());
        c.props().set(kRunYScale, c.scaleY());
        t_.State = TaskState::Ticking;
    }

    Task& t_;
    Engine& e_;
};

}  // namespace

void StartZoomTask(Task& task) { ZoomStart(task).Run(); }

void StepZoom(Task& t) {
    TaskWork& w = t.EditWork();
    Engine& e = t.Host();
    const ClipPtr& c = w.MovingClip;
    const int frames = ZoomFrameCount(t);
    // The frame count is read again on every step. If it has become 0, or the clip or scene is
    // gone, the task completes without updating the kept view.
    if (!c || !t.Scene || frames == 0) {
        t.Complete();
        return;
    }
    int frame = w.CurZoomFrame.IsSet() ? static_cast<int>(w.CurZoomFrame.ToNumber()) : 0;
    if (frame < frames) {
        w.CurZoomFrame = ++frame;
        // The last frame sets the stored targets instead of subtracting once more, so rounding in
        // the steps can't leave the clip slightly off. With 3 frames, two are stepped and the
        // third lands exactly.
        if (frame == frames) {
            c->setScaleX(w.TargetXScale);
            c->setScaleY(w.TargetYScale);
            c->setX(w.TargetX.ToNumber());
            c->setY(w.TargetY.ToNumber());
        } else {
            // The scales carry the size; the width and height steps are only kept on the task.
            const double x = Prop(*c, kRunX, c->x()) - t.DeltaX, y = Prop(*c, kRunY, c->y()) - t.DeltaY;
            const double sx = Prop(*c, kRunXScale, c->scaleX()) - w.DeltaXScale;
            const double sy = Prop(*c, kRunYScale, c->scaleY()) - w.DeltaYScale;
            c->props().set(kRunX, x);
            c->props().set(kRunY, y);
            c->props().set(kRunXScale, sx);
            c->props().set(kRunYScale, sy);
            c->setScaleX(sx);
            c->setScaleY(sy);
            c->setX(x);
            c->setY(y);
        }
    }
    if (frame >= frames) {
        try {
            // The view is kept before completing, so anything that completion sets off finds the
            // final placement in the scene.
            KeepView(*t.Scene, *c);
            t.Complete();
        } catch (const std::exception& ex) {
            e.HaltEngine("the end of the zoom " + t.Where() + " failed: " + ex.what());
        }
    }
}

void RegisterZoomTasks(Engine& engine) {
    TaskHandlerTable& table = engine.Handlers();
    table.Register(TaskType::Zoom, StartZoomTask);
    // StartGradual only leaves the task ticking; this step is what moves the clip and completes
    // the task.
    table.RegisterStep(TaskOperation::TickZoom, StepZoom);
}

}  // namespace engine
