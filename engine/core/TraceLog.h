#pragma once

#include <string>

#include "engine/model/Services.h"

namespace engine {

class Engine;
struct MainConfig;

// The engine's diagnostic text: trace lines go to one of two buffers (before the game frame and on
// it), repeats can be suppressed, and the buffers are mirrored to the log window txtLog and, when the
// log file switch is on, to "log.txt" in the slot folder. It lives in the engine core and reaches the
// records through the engine's trace sink, so records keep calling Engine::TraceLog.
class Log : public TraceSink {
public:
    // `config` may be null: the defaults of the first frame then hold.
    Log(Engine& engine, const MainConfig* config);

    // The frame of the main timeline on which lines go to LogBuffer.
    static constexpr int GameFrame = 7;
    static constexpr std::size_t LogBufferCap = 30000;
    static constexpr std::size_t RecentCap = 1000;

    std::string TraceBuffer;  // lines traced before the game frame
    std::string LogBuffer;    // lines traced on the game frame, capped
    // Start-up has wired the engine classes; before that only test builds keep lines.
    bool EngineReady = false;
    // Where "log.txt" goes (a folder of the platform storage); "" while no slot folder is known.
    std::string SlotFolder;
    bool TimeMonitor = false;
    bool StackLocation = false;
    bool NameReset = true;

    void TraceLog(const std::string& line) override { TraceLog(line, "", false, false, 0); }
    // `flag` has no effect. With `once`, a line already among the recent ones (the newest `depth`
    // of them, all when 0) is not traced again, also when it is part of a longer recent line.
    void TraceLog(const std::string& text, const std::string& english, bool flag, bool once, int depth);
    void TraceLog2(const std::string& text, const std::string& english = "", bool flag = false, bool once = false,
                   int depth = 0) {
        TraceLog(text, english, flag, once, depth);
    }
    void SetTimeMonitor(bool on);
    // Writes "log.txt" when the slot folder is known; the run's first write keeps the old file as
    // "log_2.txt".
    void WriteLogFile();
    void ToggleLogWindow();

    const std::string& Recent() const { return recent_; }
    // The fragment is in one of the buffers.
    bool Contains(const std::string& fragment) const;

private:
    bool LogFileSwitch() const;
    std::string ProgrammerLanguage() const;
    std::string Stamp() const;
    void MirrorToWindow();

    Engine& engine_;
    const MainConfig* config_;
    std::string recent_;
    bool fileRotated_ = false;
    double monitorStartMs_ = 0;
};

}  // namespace engine
