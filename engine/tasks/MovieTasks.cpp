/*
 * Applies one change to a clip that the task names by path: its look, its depth, its rotation or
 * its playback. MovieStart finds the clip through FindTaskMovie, which stores it in CurrentMovie
 * for later steps, and then branches on the subtype. Fades and rotations either finish at once or
 * leave their numbers in the task's work record and go into the Ticking state, where the
 * registered step functions carry on. The other subtypes fall through to Play and are completed
 * there and then when the task is ASYNC.
 */
#include "engine/tasks/MovieTasks.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Scene.h"
#include "engine/model/Task.h"
#include "engine/tasks/ItemTasks.h"
#include "engine/ui/ValueCompare.h"
#include "platform/display/Clip.h"
#include "platform/display/Container.h"

namespace engine {

namespace {

// Declared truth values arrive as flags or as their texts.
bool Truth(const Value& value) {
    // The texts are compared exactly, so "FALSE" or "no" counts as true; only an empty text,
    // "false" and "0" are false.
    if (value.IsText()) return !(value.Text().empty() || value.Text() == "false" || value.Text() == "0");
    return value.ToBool();
}

// Gives a number only when it is above zero, so callers can divide by the result. Unset,
// non-numeric, zero and negative values give nothing.
std::optional<double> Positive(const Value& value) {
    if (value.IsUnset()) return std::nullopt;
    double number = value.ToNumber();
    if (std::isnan(number) || number <= 0) return std::nullopt;
    return number;
}

// A frame given as a number, a label, or a label text that is a whole number; a frame the clip
// lacks leaves it as it was (false).
bool GotoFrame(platform::Clip& clip, const Value& frame, bool play) {
    if (frame.IsNumber()) {
        // A fraction is cut off: 3.7 goes to frame 3.
        int n = static_cast<int>(frame.Number());
        return play ? clip.gotoAndPlay(n) : clip.gotoAndStop(n);
    }
    const std::string label = frame.ToText();
    // Labels come before numbers, so a clip with a label "12" goes to that label and not to frame
    // 12.
    if (clip.frameOfLabel(label) > 0) return play ? clip.gotoAndPlay(label) : clip.gotoAndStop(label);
    double number = Value(label).ToNumber();
    // Text that is no label must be a whole number: "12" passes, while "12.5" and an empty text
    // are refused and the clip stays where it is.
    if (label.empty() || std::isnan(number) || number != std::floor(number)) return false;
    int n = static_cast<int>(number);
    return play ? clip.gotoAndPlay(n) : clip.gotoAndStop(n);
}

const char* const kRoleChildren[] = {"mcFront", "mcBase", "mcDrag", "mcTarget", "mcPanel", "mcSincro", "mcRoll"};

class MovieStart {
public:
    explicit MovieStart(Task& task) : t_(task), e_(task.Host()) {}

    void Run() {
        // An undeclared mode becomes ASYNC, which completes the task at the end of this method
        // instead of leaving it open.
        if (t_.SyncMode.empty()) t_.SyncMode = "ASYNC";
        // With true, FindTaskMovie has already completed the task when the clip is missing, so it
        // must not be completed here again.
        if (!FindTaskMovie(t_, true)) return;
        clip_ = t_.CurrentMovie;
        const std::string& sub = t_.SubType;
        if (sub == "ORIENTATION") {
            // The absolute value keeps the size and drops the old direction, so repeating the task
            // does not flip the clip back: -0.8 becomes 0.8 for POSITIVE and stays -0.8 otherwise.
            double scale = std::fabs(clip_->scaleX());
            clip_->setScaleX(t_.Motion().Polarity.ToText() == "POSITIVE" ? scale : -scale);
        } else if (sub == "VISIBLE") {
            clip_->setVisible(Truth(t_.val));
        } else if (sub == "BRING_FORWARD" || sub == "SEND_BACKWARD") {
            if (platform::Container* parent = clip_->parent())
                sub == "BRING_FORWARD" ? parent->bringToTop(clip_.get()) : parent->sendToBottom(clip_.get());
        }
        // Clears a "DIRECT" mode that would otherwise keep Alpha() from fading.
        if (sub == "ALPHA_TWEEN") t_.EditMotion().AlphaMode = "";
        if (OneOf(sub, {"ALPHA", "ALPHA_DIRECT", "ALPHA_TWEEN"})) {
            Alpha();
            return;
        }
        if (sub == "ROTATE_DIRECT" || sub == "ROTATE_TWEEN") {
            Rotate();
            return;
        }
        if (sub == "HIDE_AUXILIAR")
            for (const char* role : kRoleChildren)
                if (DisplayPtr child = ChildNamed(clip_, role)) child->setVisible(false);
        e_.Links(clip_).Task = &t_;
        // A SYNC task stays open after this method, with the clip noted as the animation it
        // belongs to.
        if (t_.SyncMode == "SYNC") t_.AniMovieTarget = clip_;
        Play();
        if (t_.SyncMode == "ASYNC") t_.Complete();
    }

private:
    void Alpha() {
        TaskWork& w = t_.EditWork();
        const std::string& sub = t_.SubType;
        std::optional<double> steps = Positive(t_.Motion().TweenSteps);
        if (steps) {
            // AlphaFrom and AlphaTo are percentages while the clip's alpha runs from 0 to 1, hence
            // the 100: from 0 to 100 in 20 steps gives 0.05 per frame.
            w.DeltaAlpha = (t_.Motion().AlphaTo - t_.Motion().AlphaFrom) / (100 * *steps);
        } else if (w.DeltaAlpha.IsSet() && w.DeltaAlpha.ToNumber() > 1) {
            w.DeltaAlpha = w.DeltaAlpha.ToNumber() / 100;
        }
        double delta = w.DeltaAlpha.IsSet() ? w.DeltaAlpha.ToNumber() : 0;
        if (std::isnan(delta)) delta = 0;
        // A falling fade needs a negative step. A delta worked out from the steps already has the
        // right sign, so only a positive one is turned.
        if (t_.Motion().AlphaFrom > t_.Motion().AlphaTo && delta > 0) w.DeltaAlpha = -delta;
        const bool fade = sub != "ALPHA_DIRECT" && t_.Motion().AlphaMode != "DIRECT" && !e_.FastTesting;
        if (fade && delta != 0) {
            clip_->setAlpha(t_.Motion().AlphaFrom / 100);
            t_.State = TaskState::Ticking;
            return;
        }
        if (fade) {
            // A fade without a step would never arrive: it ends at its target at once.
            e_.TraceOnce("MOVIE " + sub + " fade without TweenSteps (" + t_.Where() + "): applied at once");
            clip_->setAlpha(t_.Motion().AlphaTo / 100);
        } else {
            // ALPHA_TWEEN gets here only in fast testing and jumps to its end value; the other
            // subtypes take their percentage from `val`.
            clip_->setAlpha((sub == "ALPHA_TWEEN" ? t_.Motion().AlphaTo : t_.val.ToNumber()) / 100);
        }
        t_.Complete();
    }

    void Rotate() {
        std::optional<double> steps = Positive(t_.Motion().TweenSteps);
        const double amount = t_.Motion().RotateBy.IsSet() ? t_.Motion().RotateBy.ToNumber() : std::nan("");
        // Both values are required even for ROTATE_DIRECT, which uses only the amount for its
        // result. Without them the engine halts and the task stays uncompleted.
        if (!steps || std::isnan(amount)) {
            e_.HaltEngine("MOVIE " + t_.SubType + " of " + t_.Where() + " needs TweenSteps and RotateBy");
            return;
        }
        TaskWork& w = t_.EditWork();
        const double rotation = clip_->rotation();
        w.InitialRotation = rotation;
        w.CurRotation = rotation;
        // From rotation 30 with RotateBy 90 and 9 steps, the end is 120 and each frame adds 10. A
        // negative RotateBy turns the other way.
        w.FinalRotation = rotation + amount;
        w.DeltaRotate = amount / *steps;
        if (t_.SubType == "ROTATE_TWEEN" && !e_.FastTesting) {
            t_.State = TaskState::Ticking;
            return;
        }
        clip_->setRotation(rotation + amount);
        t_.Complete();
    }

    // Keeps the link's IsPlaying in step with the commands given to the clip. Subtypes without a
    // playback command, such as VISIBLE, pass through with no effect.
    void Play() {
        const std::string& sub = t_.SubType;
        ClipLinks& links = e_.Links(clip_);
        if (sub == "GOTOANDSTOP") {
            GotoFrame(*clip_, e_.Storage().ResolveValue(t_.FrameLabel, &t_, false), false);
            links.IsPlaying = false;
        } else if (sub == "STOP") {
            clip_->stop();
            links.IsPlaying = false;
        } else if (sub == "PLAY") {
            clip_->play();
            links.IsPlaying = true;
        } else if (sub == "GOTOANDPLAY") {
            const Value frame = e_.Storage().ResolveValue(t_.FrameLabel, &t_, false);
            if (e_.FastTesting) {
                // Fast test runs may stop a clip at a registered frame instead of playing it.
                platform::Container* parent = clip_->parent();
                double stopAt = FindRegisteredNumber(e_, parent ? parent->name() : "", clip_->name(), frame.ToText());
                // -1 means that no stop frame is registered for this parent, clip and frame; the
                // clip then plays as usual.
                if (stopAt != -1) {
                    clip_->gotoAndStop(static_cast<int>(stopAt));
                    links.IsPlaying = false;
                    return;
                }
            }
            // IsPlaying is raised only when the frame exists; a failed jump leaves the flag as it
            // was.
            if (GotoFrame(*clip_, frame, true)) links.IsPlaying = true;
        }
    }

    Task& t_;
    Engine& e_;
    ClipPtr clip_;
};

}  // namespace

bool FindTaskMovie(Task& t, bool completeWhenMissing) {
    Engine& e = t.Host();
    std::string path = t.MovieName;
    if (path.find('<') != std::string::npos) path = e.Storage().ResolveValue(Value(path), &t, false).ToText();
    DisplayPtr found = path.empty() ? nullptr : eval(e.Root, path, e.Root);
    if (!found && !path.empty() && e.curScene && e.curScene->Clip) found = eval(e.curScene->Clip, path, e.Root);
    // An object found under the path that is not a clip counts as missing. CurrentMovie then keeps
    // its former value.
    ClipPtr clip = std::dynamic_pointer_cast<platform::Clip>(found);
    if (!clip) {
        e.TraceLog("MOVIE " + t.SubType + " of " + t.Where() + ": no clip \"" + path + "\"; nothing changes");
        if (completeWhenMissing) t.Complete();
        return false;
    }
    t.CurrentMovie = clip;
    return true;
}

void StartMovieTask(Task& task) { MovieStart(task).Run(); }

void StepMovieRotate(Task& t) {
    TaskWork& w = t.EditWork();
    const double step = w.DeltaRotate.ToNumber();
    const double final = w.FinalRotation.ToNumber();
    // Progress is counted in CurRotation, not read back from the clip, so the task reaches its end
    // even when CurrentMovie is null.
    double current = w.CurRotation.ToNumber() + step;
    w.CurRotation = current;
    // The end test follows the direction of the step. A step of 0 takes the second branch, where
    // current equals final, and ends on the first tick.
    const bool done = step > 0 ? current >= final : current <= final;
    // The last step sets the exact end rotation, so an overshoot or a rounding error does not stay
    // on the clip.
    if (t.CurrentMovie) t.CurrentMovie->setRotation(done ? final : current);
    if (done) t.Complete();
}

void RegisterMovieTasks(Engine& engine) {
    TaskHandlerTable& table = engine.Handlers();
    table.Register(TaskType::Movie, StartMovieTask);
    table.RegisterStep(TaskOperation::TickRotate, StepMovieRotate);
    // The fade step is one for items and clips; the ITEM tasks register the same one.
    if (!table.HasOperation(TaskOperation::TickAlpha))
        table.RegisterStep(TaskOperation::TickAlpha, StepItemFade);
    // Passes false so that a missing clip is only reported to the caller and the task is not
    // completed by the check.
    table.RegisterOperation(TaskOperation::CheckMoviePlayStop, [](Task& t, bool) { return FindTaskMovie(t, false); });
}

}  // namespace engine
