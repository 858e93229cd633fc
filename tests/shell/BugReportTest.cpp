/*
 * Builds a sealed bug report from a small game world and checks that decoding it gives the
 * readable form. The report is made afresh from the engine's current state, so a test may change
 * the engine first and then look at a single section. The tampering tests edit the finished text
 * instead and expect the decoder to answer ERROR. The last test takes the same path through the
 * shell and the platform clipboard.
 */
#include <gtest/gtest.h>

#include <string>

#include "ShellRoomWorld.h"
#include "engine/core/StateDump.h"
#include "engine/model/Task.h"
#include "shell/BugReport.h"

namespace {

using shelltest::ShellRoomWorld;

// Changes the first match only and returns the text as it was when there is none. A tampering
// check whose search text no longer occurs would thus hand over an unedited report, and its ERROR
// expectation would fail.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    std::size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// A world with a flag, a variable and a running sequence aimed at its item, one task started.
struct ReportWorld : ShellRoomWorld {
    engine::Task* Walk = nullptr;
    // The trace in these sources names sequence 1 and task 1 by number, so SF;1 and ST;1 expand to
    // the expected names only while the world gives out those ids.
    shell::BugReportSources Sources{"1.0.23", "adventure", "SF;1\r\nuno", "ST;1"};

    ReportWorld() {
        Engine.Actions = {"PUERTA_ABIERTA", "LOCAL_MODE", "ENGINE_SHOW_FACEBOOK_SHARE"};
        Engine.nActions = 3;
        // The variable arrays are filled from index 1, so a count of 1 covers the entry at 1.
        Engine.nDynamicVars = 1;
        Engine.DynamicVars.Put(1, "LLAVES");
        Engine.DynamicVarsValue.Put(1, "2");
        Walk = Sequence->AddAction("ABRIR", "DUMMY", "", "", "START");
        Walk->StartFrame = 5;
        Walk->State = engine::TaskState::Running;
        Sequence->TargetItem = Engine.Items[1];
        // Makes the flows section list the sequence; with this pointer null the section reads
        // NUM;0.
        Engine.curFlowFriend = Sequence;
    }
    std::string Report() { return shell::BuildBugReportText(Engine, Sources); }
};

TEST(BugReport, DecodingAnUnchangedReportExpandsItsFlowAndTaskLines) {
    ReportWorld w;
    std::string report = w.Report();
    std::string fl = "FL;" + std::to_string(w.Sequence->Id) + ";" + std::to_string(w.Engine.Items[1]->Id);
    // The fields after the task's id are its state, 1 for Running, and its StartFrame of 5.
    std::string tk = "TK;" + std::to_string(w.Walk->Id) + ";1;5";
    ASSERT_NE(report.find(fl + "\r\n"), std::string::npos) << report;
    ASSERT_NE(report.find(tk + "\r\n"), std::string::npos) << report;
    // The expectation is the report itself with a few edits, so whatever is not replaced here, the
    // seal line included, must come out of the decoder unchanged.
    std::string expected = report;
    expected = Replace(expected, fl + "\r\n", "FLOW=MOUSE_PATO-->PATO\r\n");
    expected = Replace(expected, tk + "\r\n", "TASK=ABRIR State: 1 Startframe: 5\r\n");
    // The section's last line break gives an empty line before its closing marker; one follows it.
    expected = Replace(expected, "\r\n---MOUSE\r\n---FLOWS", "\r\n\r\n---MOUSE\r\n\r\n---FLOWS");
    expected = Replace(expected, "SF;1\r\n", "%%%%%%%%%%%%%%%%%%%%%%%%%% Empezamos el flujo (friend): MOUSE_PATO\r\n");
    expected = Replace(expected, "\r\nST;1\r\n", "\r\n---Empezamos la tarea:  ABRIR Type: DUMMY ... Subtype: \r\n");
    ASSERT_EQ(w.Walk->Id, 1);
    EXPECT_EQ(shell::DecodeBugReport(w.Engine, report), expected);
}

TEST(BugReport, AnEditedBodyGivesErrorButWhiteSpaceDoesNot) {
    ReportWorld w;
    std::string report = w.Report();
    EXPECT_EQ(shell::DecodeBugReport(w.Engine, Replace(report, "LLAVES;2", "LLAVES;3")), "ERROR");
    EXPECT_EQ(shell::DecodeBugReport(w.Engine, Replace(report, "GAME_DATA_START", "GAME_DATA_BEGIN")), "ERROR");
    EXPECT_EQ(shell::DecodeBugReport(w.Engine, Replace(report, "\r\nGAME_DATA_END", "\r\nGAME_END")), "ERROR");
    EXPECT_EQ(shell::DecodeBugReport(w.Engine, ""), "ERROR");
    // The seal is computed without white space, so an added blank, tab or empty line leaves it
    // valid, unlike the change from 2 to 3 above.
    std::string spaced = Replace(Replace(report, "LLAVES;2", "LLAVES; \t2"), "---VARS\r\n", "---VARS\r\n\r\n");
    EXPECT_NE(shell::DecodeBugReport(w.Engine, spaced), "ERROR");
    // White space inside a marker keeps the seal but loses the marker.
    EXPECT_EQ(shell::DecodeBugReport(w.Engine, Replace(report, "---ACTIONS", "--- ACTIONS")), "ERROR");
}

TEST(BugReport, AReportInsideOtherTextAndWithLoneReturnsIsDecoded) {
    ReportWorld w;
    std::string report = w.Report();
    std::string decoded = shell::DecodeBugReport(w.Engine, "Hola,\r\nesto pasa:\r\n" + report);
    EXPECT_EQ(decoded.rfind("Hola,\r\nesto pasa:\r\nGAME_DATA_START\r\n", 0), 0u) << decoded;
    // Drops each line feed that follows a carriage return, so CR LF becomes a lone CR; the decoder
    // must still find the same lines.
    std::string lone;
    for (std::size_t n = 0; n < report.size(); ++n)
        if (!(report[n] == '\n' && n > 0 && report[n - 1] == '\r')) lone += report[n];
    EXPECT_EQ(shell::DecodeBugReport(w.Engine, lone), shell::DecodeBugReport(w.Engine, report));
}

TEST(BugReport, TheSealIsTheReversedDigestOfTheBodyWithoutWhiteSpace) {
    ReportWorld w;
    std::string report = w.Report();
    std::size_t end = report.find("\r\nGAME_DATA_END");
    // The seal is the line just before the closing marker. Searching backwards from end - 1 passes
    // over the marker's own line break and finds the one in front of the seal, and 2 skips that
    // break.
    std::size_t digestAt = report.rfind("\r\n", end - 1) + 2;
    std::string seal = report.substr(digestAt, end - digestAt);
    std::string body = report.substr(std::string("GAME_DATA_START\r\n").size(),
                                     digestAt - std::string("GAME_DATA_START\r\n").size());
    std::string digest = shell::BodyDigest(body);
    EXPECT_EQ(std::string(digest.rbegin(), digest.rend()), seal);
    EXPECT_EQ(shell::BodyDigest("a b\tc\r\nd\xC2\xA0"), shell::BodyDigest("abcd"));
    EXPECT_EQ(shell::BodyDigest(""), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(BugReport, SectionsFollowTheirFormat) {
    ReportWorld w;
    EXPECT_EQ(engine::DumpFlags(w.Engine), "---ACTIONS\r\nPUERTA_ABIERTA\r\n---ACTIONS\r\n");
    EXPECT_EQ(engine::DumpVariables(w.Engine), "---VARS\r\nLLAVES;2\r\n---VARS\r\n");
    w.Engine.curFlowFriend = nullptr;
    EXPECT_EQ(shell::FlowsSection(w.Engine), "---FLOWS\r\nNUM;0\r\n-\r\n---FLOWS\r\n");
    w.Engine.WalkBlocked = true;
    w.Engine.InventoryDragBlocked = true;
    w.Engine.DisabledInventoryDragItems = "PATO";
    EXPECT_EQ(shell::MouseSection(w.Engine),
              "---MOUSE\r\n-\r\nSTANDARD\r\n-\r\nWALK BLOCKED\r\n-\r\nMENU_INVENTORY_DRAG_BLOCKED\r\n"
              "DISABELD_INVENTORY_DRAG_ITEMS;PATO\r\n-\r\n---MOUSE\r\n");
}

// Ids are looked up in the world: scene 1 becomes CUARTO_LAGUNA, while 99 matches nothing and its
// line comes back unchanged, as does a line without a code.
TEST(BugReport, TraceCodesExpandAndUnknownIdsStayAsTheyAre) {
    ReportWorld w;
    const std::string task = std::to_string(w.Walk->Id);
    const std::string seq = std::to_string(w.Sequence->Id);
    struct Case {
        std::string line;
        std::string expanded;
    };
    const Case cases[] = {
        {"FF;" + seq, "%%%%%%%%%%%%%%%%%%%%%%%%%% TERMINO EL FLUJO: MOUSE_PATO"},
        {"SX;" + seq + ";1", "========================== Empezamos el FREE Flow (Friend): MOUSE_PATO-->PATO"},
        {"FX;" + seq, "========================== TERMINO EL FREE FLOW: MOUSE_PATO"},
        {"ST;" + task, "---Empezamos la tarea:  ABRIR Type: DUMMY ... Subtype: "},
        {"FT;" + task, "---Termin\xC3\xB3 la tarea: ABRIR"},
        {"SY;" + task, "(FF) ###### Empezamos la tarea:  ABRIR Type: DUMMY ... Subtype: "},
        {"FY;" + task, "(FF)###### Termin\xC3\xB3 la tarea: ABRIR"},
        {"SD;1", "SCENE-DOWN: CUARTO_LAGUNA"},
        {"SD;99", "SD;99"},
        {"FL;99", "FL;99"},
        {"hola", "hola"},
    };
    for (const Case& c : cases) EXPECT_EQ(shell::ExpandTraceLine(w.Engine, c.line), c.expanded) << c.line;
}

TEST(BugReport, TheWindowCopiesAndDecodesThroughTheClipboard) {
    ReportWorld w;
    w.Shell->Menus.ReleaseVersion = "1.0.23";
    w.Shell->CopyGameData();
    std::string copied = w.Platform->clipboard->text();
    EXPECT_EQ(copied.rfind("GAME_DATA_START\r\nCURRENT_RELEASE;1.0.23\r\n", 0), 0u);
    // Decoding reads the clipboard and writes its result back there, so the copied report is
    // replaced by its expanded form, and text that is no report by ERROR.
    w.Shell->ProcessClipboardReport();
    EXPECT_NE(w.Platform->clipboard->text().find("FLOW=MOUSE_PATO-->PATO"), std::string::npos);
    w.Platform->clipboard->setText("nada");
    w.Shell->ProcessClipboardReport();
    EXPECT_EQ(w.Platform->clipboard->text(), "ERROR");
}

}  // namespace
