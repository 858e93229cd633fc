/*
 * Connects the bug report to the screen and the clipboard. The button either opens the report
 * window at once or marks a report as pending and asks for a save first. Copying gathers the
 * version, application id and log buffers into one text, while processing turns a pasted report
 * into its decoded form in place on the clipboard.
 */
#include "engine/core/TraceLog.h"
#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "platform/display/Clip.h"
#include "platform/services/Services.h"
#include "shell/BugReport.h"
#include "shell/ShellService.h"

namespace shell {

void ShellService::PressBugButton() {
    engine::Engine& e = *engine_;
    if (Menus.IsWindows && Menus.BugReportEnabled) {
        ShowBugReport();
        return;
    }
    // Everywhere else the report follows a save, so it shows the state the slot holds.
    e.MenuAfterSave = true;
    // Both marks stand before the save is requested, so they are already there should it finish
    // inside the call.
    e.PendingBugReport = true;
    Options().RequestSave();
}

void ShellService::ShowBugReport() {
    if (engine::DisplayPtr window = engine::ChildNamed(engine_->Root, "mcBugWindow")) window->setVisible(true);
}

void ShellService::CopyGameData() {
    engine::Engine& e = *engine_;
    BugReportSources sources;
    sources.ReleaseVersion = Menus.ReleaseVersion;
    if (e.Platform) sources.ApplicationId = e.Platform->system.appId;
    // Only an engine::Log has the two buffers; with another kind of trace the cast gives null and
    // both strings stay empty.
    if (auto* log = dynamic_cast<engine::Log*>(&e.Trace())) {
        sources.TraceBuffer = log->TraceBuffer;
        sources.LogBuffer = log->LogBuffer;
    }
    std::string report = BuildBugReportText(e, sources);
    if (e.Platform && e.Platform->clipboard) e.Platform->clipboard->setText(report);
    engine::DisplayPtr window = engine::ChildNamed(e.Root, "mcBugWindow");
    if (engine::ClipPtr label = engine::ChildClip(window, "mcTextoCopiadoLabel")) {
        label->gotoAndPlay(1);
        // Its caption is made anew on the first frame: it speaks the language chosen since the start.
        e.Ui().ShowInCurrentLanguage(label);
    }
}

void ShellService::ProcessClipboardReport() {
    engine::Engine& e = *engine_;
    if (!Menus.IsMobileApp || !e.Platform || !e.Platform->clipboard) return;
    std::string decoded = DecodeBugReport(e, e.Platform->clipboard->text());
    if (decoded == "ERROR") e.TraceLog("BUG REPORT: the clipboard holds no intact game-data report");
    // A failed decode is written back too, so the word ERROR then replaces the pasted text.
    e.Platform->clipboard->setText(decoded);
}

}  // namespace shell
