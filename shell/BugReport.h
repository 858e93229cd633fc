#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace shell {

// The game-data report of test builds: the version, the log buffers and the game's flags, variables,
// input restrictions and running sequences, sealed by a reversed MD5 digest; and its decoder, which
// checks the seal and expands the coded trace lines into readable ones.
struct BugReportSources {
    std::string ReleaseVersion;
    std::string ApplicationId;
    std::string TraceBuffer;
    std::string LogBuffer;
};

// The ACTIONS and VARS sections are the engine's state dumps (engine/core/StateDump.h).
std::string MouseSection(const engine::Engine& e);
std::string FlowsSection(const engine::Engine& e);

// The whole report, every line ending in CR LF.
std::string BuildBugReportText(const engine::Engine& e, const BugReportSources& sources);
// The digest of a body: MD5 of its UTF-8 bytes without line feeds, returns, tabs, spaces and
// no-break spaces, as 32 lower-case hex digits (not reversed).
std::string BodyDigest(const std::string& body);
// One coded trace line expanded ("FL;3;41" -> "FLOW=<name>--><item>"); other lines unchanged.
std::string ExpandTraceLine(const engine::Engine& e, const std::string& line);
// The decoded form of a pasted report, or "ERROR" when its markers are missing or its seal is broken.
std::string DecodeBugReport(const engine::Engine& e, const std::string& clipboardText);

}  // namespace shell
