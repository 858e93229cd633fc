/*
 * Collects diagnostic lines, drops repeats on request and carries the text to the log window, a
 * file and the clipboard. TraceLog filters a line, stamps it in test builds, appends it to
 * TraceBuffer or LogBuffer, then refreshes the window and the file. Both outputs are rebuilt from
 * the two buffers, so the buffers must be updated first. Until EngineReady is set, lines skip the
 * filter and the file.
 */
#include "engine/core/TraceLog.h"

#include "engine/core/GameConfig.h"
#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "platform/services/Services.h"

namespace engine {

namespace {

constexpr platform::Rgb LogBackdrop = 0x141C26;

// Looked up anew on each call, and null without a root or when txtLog is not a text field, so
// callers test the result.
std::shared_ptr<platform::TextField> LogWindow(const Engine& e) {
    if (!e.Root) return nullptr;
    return std::dynamic_pointer_cast<platform::TextField>(ChildNamed(e.Root, "txtLog"));
}

// CR LF and lone CR both become CR LF.
std::string ToCrLf(const std::string& text) {
    std::string out;
    for (std::size_t n = 0; n < text.size(); ++n) {
        if (text[n] == '\r') {
            out += "\r\n";
            // Skipping the LF of an existing pair keeps it from being written twice: "a\rb\r\n"
            // becomes "a\r\nb\r\n". A lone LF is copied unchanged.
            if (n + 1 < text.size() && text[n + 1] == '\n') ++n;
        } else {
            out += text[n];
        }
    }
    return out;
}

}  // namespace

Log::Log(Engine& engine, const MainConfig* config) : engine_(engine), config_(config) {}

bool Log::LogFileSwitch() const { return config_ && config_->WriteLogFile; }

std::string Log::ProgrammerLanguage() const { return config_ ? config_->ProgrammerLanguage : "Spanish"; }

std::string Log::Stamp() const {
    platform::Services* p = engine_.Platform;
    if (!p || !p->clock) return "..<0:0:0:0>";
    return TimeStamp(p->clock->localTime(), static_cast<int>(p->clock->nowMs() % 1000));
}

void Log::TraceLog(const std::string& text, const std::string& english, bool, bool once, int depth) {
    Engine& e = engine_;
    if (!EngineReady) {
        // Before the wiring only a test build keeps lines, in the window and the trace buffer.
        std::shared_ptr<platform::TextField> window = LogWindow(e);
        if (!e.IsTestBuild() || !window) return;
        std::string line = text + Stamp() + "\r";
        window->appendText(line);
        TraceBuffer += line;
        return;
    }

    std::string line = ProgrammerLanguage() == "English" && e.IsTestBuild() && !english.empty() ? english : text;

    // The comparison runs before the stamp is added, since a changing time would make a repeat
    // look new.
    if (once) {
        std::string compared = recent_;
        if (depth > 0) {
            // The newest `depth` entries, each with its bar.
            std::size_t end = 0;
            // With recent_ "c|b|a|" and depth 2, end moves to 2 and then 4, leaving "c|b|" to
            // search. When there are fewer entries than depth, the whole text is searched.
            for (int n = 0; n < depth; ++n) {
                std::size_t bar = recent_.find('|', end);
                if (bar == std::string::npos) {
                    end = recent_.size();
                    break;
                }
                end = bar + 1;
            }
            compared = recent_.substr(0, end);
        }
        if (compared.find(line) != std::string::npos) return;
    }
    recent_ = line + "|" + recent_;
    // The newest entry stands first, so cutting the tail forgets the oldest text, perhaps in the
    // middle of an entry.
    if (recent_.size() > RecentCap) recent_.resize(RecentCap);

    if (e.IsTestBuild()) line += Stamp();
    if (StackLocation) line += " ....(caller unknown)";
    if (e.IsTestBuild()) line += " ---- FR=" + e.GameFrameRate.ToText();

    if (e.Root && e.Root->currentFrame() == GameFrame) {
        LogBuffer += line + "\r\n";
        // Trimming starts above 30001 characters and keeps the newest 30000: at 30010 the first 10
        // go, even mid-line.
        if (LogBuffer.size() > LogBufferCap + 1) LogBuffer.erase(0, LogBuffer.size() - LogBufferCap);
    } else {
        TraceBuffer += line + "\r\n";
    }

    MirrorToWindow();
    if (LogFileSwitch() && !SlotFolder.empty()) WriteLogFile();

    // ToggleLogWindow moves the window to x 0, so a window that was opened and closed there is not
    // shown again by the next line.
    if (e.IsTestBuild())
        if (std::shared_ptr<platform::TextField> window = LogWindow(e); window && window->x() > 0) window->setVisible(true);
}

void Log::MirrorToWindow() {
    std::shared_ptr<platform::TextField> window = LogWindow(engine_);
    if (window && window->visible()) window->setText(TraceBuffer + "\r" + LogBuffer);
}

void Log::SetTimeMonitor(bool on) {
    TimeMonitor = on;
    if (!on) return;
    monitorStartMs_ = engine_.NowMs();
    TraceLog("Se inicio el monitoreo de tiempo", "", false, false, 0);
}

// Rewrites the whole file from both buffers. A failure goes straight into recent_, because tracing
// it could call this method again.
void Log::WriteLogFile() {
    platform::Services* p = engine_.Platform;
    if (SlotFolder.empty() || !p || !p->storage) return;
    std::string path = SlotFolder + "/log.txt";
    if (!fileRotated_) {
        // Set before the move, so one Log object tries this once, even if the move fails.
        fileRotated_ = true;
        if (p->storage->exists(path)) p->storage->move(path, SlotFolder + "/log_2.txt");
    }
    // Through a temporary and a rename, as every stored file: a link in the folder is replaced, and
    // the file it points to outside is never written.
    if (platform::Status s = p->storage->replaceAtomically(path, TraceBuffer + "\r\n" + LogBuffer); !s)
        recent_ = "LOG FILE NOT WRITTEN: " + s.reason() + "|" + recent_;
}

void Log::ToggleLogWindow() {
    Engine& e = engine_;
    std::shared_ptr<platform::TextField> window = LogWindow(e);
    if (!window) return;
    DisplayPtr up = ChildNamed(e.Root, "mcScrollUpLog");
    DisplayPtr down = ChildNamed(e.Root, "mcScrollDownLog");
    double width = config_ ? config_->StageWidth : 800;
    double height = config_ ? config_->StageHeight : 500;
    if (window->visible()) {
        window->setText("");
        window->setVisible(false);
        if (up) up->setVisible(false);
        if (down) down->setVisible(false);
        return;
    }
    if (window->width() < width) window->setWidth(width);
    window->setX(0);
    // White letters need a dark ground over the sky and the room.
    window->background = true;
    window->backgroundColor = LogBackdrop;
    // The paging keys stay high on the right, clear of the rooms' right exits at mid-height.
    if (up) up->setX(width - 70), up->setY(height * 0.12);
    // On the fallback stage of 800 by 500 the keys land at (730, 60) and (730, 200).
    if (down) down->setX(width - 70), down->setY(height * 0.4);
    std::string text = TraceBuffer + "\r" + LogBuffer + "\r";
    window->setText(text);
    if (e.IsTestBuild() && e.Platform && e.Platform->clipboard) {
        std::string copy = ToCrLf(text);
        ClipPtr introHint = ChildClip(e.Root, "mcIntroHint");
        if (introHint)
            copy += std::string("MR.mcIntroHint.visible=") + (introHint->visible() ? "true" : "false") + "\r\n";
        copy += "\r\nENTRO A LOG BUTTON!!!!!!";
        e.Platform->clipboard->setText(copy);
        // The hint is hidden only after its visibility went into the copy, so the clipboard tells
        // the state before the log was opened.
        if (introHint) {
            introHint->setVisible(false);
            if (DisplayPtr help = ChildNamed(introHint, "mcNecesitaAyudaText")) help->setVisible(false);
        }
    }
    if (up) up->setVisible(true);
    if (down) down->setVisible(true);
    window->setVisible(true);
}

// Text already trimmed from LogBuffer is not found, nor is a fragment that spans the two buffers.
bool Log::Contains(const std::string& fragment) const {
    return TraceBuffer.find(fragment) != std::string::npos || LogBuffer.find(fragment) != std::string::npos;
}

}  // namespace engine
