#include "tests/app/app_testing.h"
#include "tests/app/standins.h"

#include "app/forms/program.h"
#include "app/hibernation.h"
#include "app/program_forms.h"
#include "skin/engine_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

namespace app_testing {
namespace {

// The system's icons are shared, so loading one again gives the same handle and a box's icon can
// be compared by handle.
const HICON InformationIcon = LoadIconW(nullptr, MAKEINTRESOURCEW(32516));
const HICON ErrorIcon = LoadIconW(nullptr, MAKEINTRESOURCEW(32513));

bool HasEnded(DWORD processId) {
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, processId);
    if (!process) return true;
    const bool ended = WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
    CloseHandle(process);
    return ended;
}

// One row for each button, so that a test can run the same checks on switching on and switching
// off.
struct PowerButton {
    const char* button;
    const wchar_t* commandLine;
    const wchar_t* success;
    const wchar_t* switchedWhat; // named in the error messages
};

const PowerButton PowerButtons[] = {
    {"Command1", L"powercfg.exe /hibernate on", L"安装成功，请到“开始”菜单的“关机”子菜单查看效果！",
     L"开启休眠功能失败"},
    {"Command2", L"powercfg.exe /hibernate off",
     L"卸载成功，请到“开始”菜单的“关机”子菜单查看效果！", L"关闭休眠功能失败"},
};

class Hibernation : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        standIns_.PlantBesideProgramAndInCurrentFolder(L"powercfg.exe");
    }
    // Clicks the button the way its own window procedure sees a click; returns after the box.
    void Click(const char* button) { SendMessageW(Control(button), BM_CLICK, 0, 0); }
    void ExpectOneRunOfTheSystemTool(const std::wstring& commandLine) {
        // The count is asserted before the first run is read. A failed assertion leaves this
        // helper, not the calling test. Paths are compared without regard to case, the command
        // line exactly.
        const std::vector<ToolRun> runs = standIns_.Runs();
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(lstrcmpiW(runs[0].module.c_str(), SystemToolPath(L"powercfg.exe").c_str()), 0)
            << "ran " << std::string(runs[0].module.begin(), runs[0].module.end());
        EXPECT_EQ(runs[0].commandLine, commandLine);
        EXPECT_EQ(runs[0].showCommand, SW_HIDE);
    }
    // Covers what the error boxes share; the text differs by cause and is left to each test.
    void ExpectErrorBox(const SeenBox& box) {
        EXPECT_EQ(box.title, L"Osterlind 提示");
        EXPECT_EQ(box.icon, ErrorIcon);
        EXPECT_EQ(box.buttons.size(), 1u);
        EXPECT_EQ(box.owner, Main());
        EXPECT_FALSE(box.ownerEnabled);
    }

    StandIns standIns_{{L"powercfg.exe"}};
};

TEST_F(Hibernation, SuccessIsReportedEachTimeTheToolExitsWithZero) {
    for (const PowerButton& c : PowerButtons) {
        SCOPED_TRACE(c.button);
        // The second click shows that the first left nothing behind that stops or alters another
        // run.
        for (int click = 0; click < 2; ++click) {
            // Runs are forgotten and a new watcher is made for each click, so the expected count
            // of one belongs to this click alone.
            standIns_.ForgetRuns();
            // Taken before the click; after it the count must be the same again, or the closed box
            // would still be attached.
            const LONG attached = AttachedWindowCount;
            BoxWatcher boxes;
            Click(c.button);
            ExpectOneRunOfTheSystemTool(c.commandLine);
            ASSERT_EQ(boxes.Seen().size(), 1u);
            const SeenBox& box = boxes.Seen()[0];
            EXPECT_EQ(box.text, c.success);
            EXPECT_EQ(box.title, L"Osterlind 提示");
            EXPECT_EQ(box.icon, InformationIcon);
            EXPECT_EQ(box.buttons.size(), 1u);
            EXPECT_EQ(box.owner, Main()) << "the main window takes no input while the box is open";
            EXPECT_FALSE(box.ownerEnabled);
            EXPECT_TRUE(box.skinned) << "the box is taken over when it takes the activation";
            EXPECT_EQ(AttachedWindowCount, attached) << "the closed box gave itself back";
            EXPECT_TRUE(IsWindowEnabled(Main()));
        }
    }
}

TEST_F(Hibernation, NonZeroExitIsReportedWithTheCodeAndTheNeedForAdministratorRights) {
    // This test sets no output for the tool, yet the box must still name administrator rights.
    standIns_.SetExitCode(5);
    for (const PowerButton& c : PowerButtons) {
        SCOPED_TRACE(c.button);
        standIns_.ForgetRuns();
        BoxWatcher boxes;
        Click(c.button);
        ExpectOneRunOfTheSystemTool(c.commandLine);
        ASSERT_EQ(boxes.Seen().size(), 1u);
        const SeenBox& box = boxes.Seen()[0];
        ExpectErrorBox(box);
        EXPECT_TRUE(Contains(box.text, c.switchedWhat)) << "text: " << box.text.size();
        EXPECT_TRUE(Contains(box.text, L" 5"));
        EXPECT_TRUE(Contains(box.text, L"管理员"));
        // A failure must not also carry the word for success, which both success texts contain.
        EXPECT_FALSE(Contains(box.text, L"成功"));
    }
}

// What the tool printed, on either stream and in the OEM code page, is shown with its exit code;
// administrator rights are named only where the tool spoke of them. A tool that prints without
// end must not block on a full pipe while the program waits.
TEST_F(Hibernation, NonZeroExitShowsWhatTheToolPrinted) {
    // One run of the tool: what it prints on each stream, how many times, and the part of it the
    // box must show.
    struct Printed {
        const char* what;
        const wchar_t* standardOutput;
        DWORD times;
        const wchar_t* standardError;
        const wchar_t* shown;
        bool namesAdministratorRights;
    };
    // The permission case expects text from both streams, standard output first, and so checks the
    // order in which they are joined. The last case prints a line of 47 characters 20000 times,
    // 940,000 characters in all, far more than the box may keep.
    const Printed cases[] = {
        {"no firmware support", L"此系统不支持休眠。\r\n", 1, L"", L"此系统不支持休眠。", false},
        {"group policy on standard error", L"", 1,
         L"Hibernation has been disabled by Group Policy.\r\n",
         L"Hibernation has been disabled by Group Policy.", false},
        {"no permission", L"An unexpected error condition has occurred.\r\n", 1,
         L"You do not have permission to enable or disable the Hibernate feature.\r\n",
         L"An unexpected error condition has occurred.\r\nYou do not have permission", true},
        {"without end", L"硬件不支持休眠 0123456789 abcdefghijklmnopqrstuvwxyz\r\n", 20000, L"",
         L"硬件不支持休眠 0123456789 abcdefghijklmnopqrstuvwxyz", false},
    };
    standIns_.SetExitCode(1);
    for (const Printed& c : cases) {
        SCOPED_TRACE(c.what);
        standIns_.ForgetRuns();
        standIns_.SetOutput(c.standardOutput, c.standardError, c.times);
        BoxWatcher boxes;
        Click("Command1");
        ExpectOneRunOfTheSystemTool(L"powercfg.exe /hibernate on");
        ASSERT_EQ(boxes.Seen().size(), 1u);
        const SeenBox& box = boxes.Seen()[0];
        ExpectErrorBox(box);
        EXPECT_TRUE(Contains(box.text, L"开启休眠功能失败"));
        // The comma after the number is part of the search, so 10 or 12 would not pass for 1.
        EXPECT_TRUE(Contains(box.text, L" 1，")) << "the exit code";
        EXPECT_TRUE(Contains(box.text, c.shown));
        EXPECT_EQ(Contains(box.text, L"管理员"), c.namesAdministratorRights);
        EXPECT_FALSE(Contains(box.text, L" 秒")) << "the wait ran out";
        // The extra 100 characters leave room for the program's own words around the kept output.
        EXPECT_LT(box.text.size(), forms::MaxKeptOutput + 100) << "the output was not bounded";
        // The ellipsis is expected exactly when the output was repeated, so short output must
        // appear without it.
        EXPECT_EQ(Contains(box.text, L"……"), c.times > 1) << "the cut is not marked";
    }
}

// A tool that is missing or no program: the system's text, its insert (if any) naming the file.
TEST_F(Hibernation, MissingToolIsReportedWithTheSystemsTextAndNoOtherCopyRuns) {
    struct Broken {
        const char* what;
        void (StandIns::*breakTool)(const std::wstring&);
        std::wstring named;
    };
    const Broken cases[] = {
        {"missing", &StandIns::Remove, SystemErrorTextOf(ERROR_FILE_NOT_FOUND)},
        {"no program", &StandIns::Break, SystemToolPath(L"powercfg.exe")},
    };
    for (const Broken& broken : cases) {
        SCOPED_TRACE(broken.what);
        (standIns_.*broken.breakTool)(L"powercfg.exe");
        for (const PowerButton& c : PowerButtons) {
            SCOPED_TRACE(c.button);
            BoxWatcher boxes;
            Click(c.button);
            ASSERT_EQ(boxes.Seen().size(), 1u);
            const SeenBox& box = boxes.Seen()[0];
            ExpectErrorBox(box);
            EXPECT_TRUE(Contains(box.text, c.switchedWhat));
            EXPECT_TRUE(Contains(box.text, broken.named));
            // System texts can hold a placeholder such as %1; a percent sign left in the box would
            // mean the file name was not put in.
            EXPECT_FALSE(Contains(box.text, L"%"));
        }
    }
    // Runs are not forgotten in this test, so the list covers all four clicks: two cases with two
    // buttons each.
    EXPECT_TRUE(standIns_.Runs().empty())
        << "a copy beside the program or in the current folder ran";
}

// A wait that cannot be made (a handle without the right to wait on it) ends at once with the
// system's reason, not as a time-out; a tool that cannot be stopped at the time-out (a handle
// without the right to end it) is reported as still running.
TEST_F(Hibernation, FailedWaitAndToolThatCannotBeStoppedAreReportedWithTheSystemsReason) {
    struct Handle {
        const char* what;
        DWORD rights;
        DWORD timeoutMs;
        forms::ProgramOutcome outcome;
        const wchar_t* said;
    };
    const Handle cases[] = {
        {"no right to wait", PROCESS_QUERY_LIMITED_INFORMATION, PowerToolTimeoutMs,
         forms::ProgramOutcome::WaitFailed, L"无法等待 powercfg.exe 完成"},
        {"no right to end it", SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, 300,
         forms::ProgramOutcome::TimedOut, L"无法终止"},
    };
    standIns_.SetDelay(PowerToolTimeoutMs + 20000);
    for (const Handle& c : cases) {
        SCOPED_TRACE(c.what);
        forms::StartedProgram hung = forms::StartProgram(SystemToolPath(L"powercfg.exe"),
                                                         L"powercfg.exe /hibernate on", SW_HIDE);
        ASSERT_TRUE(hung.process);
        forms::StartedProgram limited;
        limited.process =
            forms::OwnedHandle(OpenProcess(c.rights, FALSE, GetProcessId(hung.process.Get())));
        ASSERT_TRUE(limited.process);

        const DWORD start = GetTickCount();
        const forms::ProgramEnd end = forms::WaitForProgram(limited, c.timeoutMs, Form1());
        EXPECT_EQ(end.outcome, c.outcome);
        EXPECT_EQ(end.error, static_cast<DWORD>(ERROR_ACCESS_DENIED));
        EXPECT_LT(GetTickCount() - start, c.timeoutMs + 1000);
        EXPECT_TRUE(IsWindowEnabled(Main()));

        BoxWatcher boxes;
        AwaitPowerTool(::Hibernation::On, limited, Form1(), c.timeoutMs);
        ASSERT_EQ(boxes.Seen().size(), 1u);
        const SeenBox& box = boxes.Seen()[0];
        ExpectErrorBox(box);
        EXPECT_TRUE(Contains(box.text, L"开启休眠功能失败"));
        EXPECT_TRUE(Contains(box.text, c.said)) << "text: " << box.text.size();
        EXPECT_TRUE(Contains(box.text, SystemErrorTextOf(ERROR_ACCESS_DENIED)));
        TerminateProcess(hung.process.Get(), 0);
        WaitForSingleObject(hung.process.Get(), 5000);
    }
}

ULONGLONG ProcessorTimeOfThisThread() {
    FILETIME creation, exit, kernel, user;
    GetThreadTimes(GetCurrentThread(), &creation, &exit, &kernel, &user);
    auto value = [](const FILETIME& t) {
        return (static_cast<ULONGLONG>(t.dwHighDateTime) << 32 | t.dwLowDateTime) / 10000;
    };
    return value(kernel) + value(user);
}

// The wait sleeps until the tool, its output or a message needs it, even while Wine keeps a
// paint pending that no window has (it does after the about window was shown beside the main
// window and both were unloaded).
TEST_F(Hibernation, WaitingForTheToolTakesNoProcessorTime) {
    Form2().Show();
    PumpForms(100);
    UnloadAll();
    Form1().Show();
    PumpForms(100);
    standIns_.SetDelay(1500);
    BoxWatcher boxes;
    const ULONGLONG before = ProcessorTimeOfThisThread();
    Click("Command1");
    const ULONGLONG used = ProcessorTimeOfThisThread() - before;
    ASSERT_EQ(boxes.Seen().size(), 1u);
    EXPECT_LT(used, 500u) << "ms of processor time in a wait of 1,500 ms";
}

// A small pop-up window of a class of its own, with `proc` as its procedure.
HWND CreatePopup(const wchar_t* className, WNDPROC proc, DWORD style) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = proc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = className;
    RegisterClassW(&windowClass);
    return CreateWindowW(className, L"", WS_POPUP | style, 0, 0, 20, 20, nullptr, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
}

// A window that posts itself a message each time it handles one keeps the queue from ever
// running dry, for five seconds from its first message (so that a wait held back ends at all).
DWORD repostingSince = 0;

LRESULT CALLBACK RepostingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_APP && GetTickCount() - repostingSince < 5000)
        PostMessageW(window, WM_APP, 0, 0);
    return DefWindowProcW(window, message, wParam, lParam);
}

// Messages that keep coming hold neither the time-out nor the end of the tool back (held back,
// the wait would end only with the stand-in, or with the messages). The tool runs in no job, as
// where the system puts it into none: the tool alone is ended.
TEST_F(Hibernation, TimeOutComesWhileMessagesKeepComing) {
    HWND window = CreatePopup(L"VarnelleReposting", RepostingProc, 0);
    ASSERT_TRUE(window);
    standIns_.SetDelay(PowerToolTimeoutMs + 20000);
    forms::StartedProgram hung = forms::StartProgram(SystemToolPath(L"powercfg.exe"),
                                                     L"powercfg.exe /hibernate on", SW_HIDE);
    ASSERT_TRUE(hung.process);

    repostingSince = GetTickCount();
    PostMessageW(window, WM_APP, 0, 0);
    const DWORD start = GetTickCount();
    const forms::ProgramEnd end = forms::WaitForProgram(hung, 300, Form1());
    const DWORD waited = GetTickCount() - start;
    repostingSince -= 5000;
    PumpForms(50);
    DestroyWindow(window);
    EXPECT_EQ(end.outcome, forms::ProgramOutcome::TimedOut);
    EXPECT_EQ(end.error, 0u) << "the tool was not ended";
    EXPECT_LT(waited, 2000u);
    EXPECT_EQ(WaitForSingleObject(hung.process.Get(), 0), WAIT_OBJECT_0);
}

// A window whose every message takes a few milliseconds; it records when it handled each and
// when it last painted.
std::vector<DWORD> slowHandledAt;
DWORD slowPaintedAt = 0;

LRESULT CALLBACK SlowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_APP:
        Sleep(3);
        slowHandledAt.push_back(GetTickCount());
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        BeginPaint(window, &paint);
        EndPaint(window, &paint);
        slowPaintedAt = GetTickCount();
        return 0;
    }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// More messages than one slice of message handling takes, and a repaint behind them: what a
// slice leaves queued counts as seen, so no new input would wake the wait for it. Nothing else
// may come meanwhile (no timer, no other thread): any new input would hide the stall.
TEST_F(Hibernation, MessagesLeftQueuedAfterASliceAreHandledWithoutWaitingForNewInput) {
    HWND window = CreatePopup(L"VarnelleSlow", SlowProc, WS_VISIBLE);
    ASSERT_TRUE(window);
    PumpForms(50);
    slowHandledAt.clear();
    constexpr DWORD ToolMs = 3000;
    standIns_.SetDelay(ToolMs);
    forms::StartedProgram tool = StartPowerTool(::Hibernation::On);
    ASSERT_TRUE(tool.process);

    constexpr size_t Posted = 60; // some 200 ms of handling
    const DWORD posted = GetTickCount();
    for (size_t i = 0; i < Posted; ++i)
        PostMessageW(window, WM_APP, 0, 0);
    InvalidateRect(window, nullptr, FALSE);
    const forms::ProgramEnd end = forms::WaitForProgram(tool, PowerToolTimeoutMs, Form1());
    const DWORD waited = GetTickCount() - posted;
    DestroyWindow(window);

    EXPECT_EQ(end.outcome, forms::ProgramOutcome::Exited);
    EXPECT_GE(waited, ToolMs - 100) << "the tool did not run its time";
    ASSERT_EQ(slowHandledAt.size(), Posted);
    EXPECT_LT(slowHandledAt.back() - posted, 1000u) << "the last message waited for the tool";
    EXPECT_LT(slowPaintedAt - posted, 1000u) << "the repaint waited for the tool";
}

// Asked to quit during the wait (a WM_CLOSE, as taskkill without /f sends), the program goes on
// waiting without its window and quits only after the tool: a tool that finishes within the
// time-out makes its change, a hung one is ended at the time-out, and what they started ends
// with the run. No box comes; what other threads send to the thread's windows is still
// answered meanwhile.
TEST_F(Hibernation, QuitDuringTheWaitEndsTheProgramOnlyAfterTheTool) {
    struct Tool {
        const char* what;
        DWORD delayMs;
        DWORD timeoutMs;
        DWORD exitCode; // the tool's own, or the one it is ended with
    };
    const Tool cases[] = {
        {"finishes within the time-out", 1000, 5000, 7},
        {"hangs", PowerToolTimeoutMs + 20000, 1500, ERROR_TIMEOUT},
    };
    standIns_.SetExitCode(7);
    standIns_.SetLateWriter(PowerToolTimeoutMs + 20000, L""); // what the tool started
    // A window of the thread that outlives the forms.
    HWND other = CreateWindowW(L"Static", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    ASSERT_TRUE(other);
    for (const Tool& c : cases) {
        SCOPED_TRACE(c.what);
        if (!Form1().IsLoaded()) Form1().Show();
        PumpForms(50);
        standIns_.ForgetRuns();
        standIns_.SetDelay(c.delayMs);
        BoxWatcher boxes;
        DWORD exitCode = STILL_ACTIVE, waited = 0, answerMs = 0;
        {
            forms::StartedProgram tool = StartPowerTool(::Hibernation::On);
            ASSERT_TRUE(tool.process);
            PostMessageW(Main(), WM_CLOSE, 0, 0);
            std::thread sender([&] {
                Sleep(300);
                const DWORD start = GetTickCount();
                DWORD_PTR result = 0;
                SendMessageTimeoutW(other, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result);
                answerMs = GetTickCount() - start;
            });
            const DWORD start = GetTickCount();
            AwaitPowerTool(::Hibernation::On, tool, Form1(), c.timeoutMs);
            waited = GetTickCount() - start;
            GetExitCodeProcess(tool.process.Get(), &exitCode);
            sender.join();
        }
        EXPECT_FALSE(Form1().IsLoaded()) << "the WM_CLOSE was not handled";
        EXPECT_TRUE(QuitPosted()) << "the quit was lost";
        EXPECT_TRUE(boxes.Seen().empty());
        EXPECT_EQ(exitCode, c.exitCode) << "the tool had not ended, or was ended too soon";
        EXPECT_GE(waited, std::min(c.delayMs, c.timeoutMs) - 100);
        EXPECT_LT(answerMs, 500u) << "a sent message waited for the tool";
        const std::vector<DWORD> started = standIns_.LateWriters();
        ASSERT_EQ(started.size(), 1u);
        EXPECT_TRUE(HasEnded(started[0])) << "what the tool started outlived the run";
        PumpForms(20); // takes the quit
    }
    DestroyWindow(other);
}

// While the tool runs nothing starts it again: neither clicks, nor keys on the button that keeps
// the focus, nor a click message sent straight to a button. The second button is reached with
// Tab, so that the focus coming back to it is not the window's first tab stop.
TEST_F(Hibernation, HungToolIsGivenUpAfterTheTimeoutWhileTheWindowPaintsAndIgnoresClicks) {
    standIns_.SetDelay(PowerToolTimeoutMs + 20000);
    standIns_.SetLateWriter(PowerToolTimeoutMs + 20000, L""); // what the tool started
    BoxWatcher boxes;
    int ticks = 0;
    bool disabledWhileWaiting = false, paintedWhileWaiting = false;
    HWND focusWhileWaiting = nullptr;
    boxes.onTick = [&] {
        ++ticks;
        if (ticks == 10) {
            disabledWhileWaiting = !IsWindowEnabled(Main());
            focusWhileWaiting = GetFocus();
            InvalidateRect(Main(), nullptr, TRUE);
            LeftClick(Main(), OverControl(Main(), Control("Command1")));
            LeftClick(Main(), OverControl(Main(), Control("Command2")));
            for (WORD key : {VK_SPACE, VK_RETURN, VK_SPACE})
                PressKey(key);
            SendMessageW(Control("Command1"), BM_CLICK, 0, 0);
        } else if (ticks == 20) {
            paintedWhileWaiting = !GetUpdateRect(Main(), nullptr, FALSE);
        }
    };
    bool endedBeforeTheBox = false;
    boxes.onBox = [&](HWND) {
        const std::vector<ToolRun> runs = standIns_.Runs();
        const std::vector<DWORD> started = standIns_.LateWriters();
        endedBeforeTheBox = runs.size() == 1 && HasEnded(runs[0].processId) &&
                            started.size() == 1 && HasEnded(started[0]);
    };
    PressKey(VK_TAB);
    ASSERT_EQ(GetFocus(), Control("Command2"));
    PressKey(VK_SPACE); // returns after the box
    boxes.onTick = nullptr;
    boxes.onBox = nullptr;

    EXPECT_TRUE(disabledWhileWaiting);
    EXPECT_TRUE(paintedWhileWaiting);
    EXPECT_EQ(focusWhileWaiting, Control("Command2")) << "the keys went elsewhere";
    ExpectOneRunOfTheSystemTool(L"powercfg.exe /hibernate off");
    ASSERT_EQ(boxes.Seen().size(), 1u) << "a click or key while waiting got through";
    const SeenBox& box = boxes.Seen()[0];
    ExpectErrorBox(box);
    EXPECT_TRUE(Contains(box.text, L"关闭休眠功能失败"));
    EXPECT_TRUE(Contains(box.text, std::to_wstring(PowerToolTimeoutMs / 1000) + L" 秒"));
    EXPECT_TRUE(Contains(box.text, L"已将其终止")) << "the box says the tool was stopped";
    EXPECT_TRUE(Contains(box.text, L"可能已经更改")) << "and that the setting may have changed";
    EXPECT_TRUE(endedBeforeTheBox)
        << "the timed-out tool, or what it started, still ran when the box came";
    EXPECT_TRUE(IsWindowEnabled(Main()));
    EXPECT_EQ(GetFocus(), Control("Command2"));
}

// The result box is application-modal, yet a click message can still reach a button; it starts
// nothing while the box of the run before is open.
TEST_F(Hibernation, ClickWhileTheResultBoxIsOpenStartsNothing) {
    BoxWatcher boxes;
    bool clicked = false; // at the first box only: a box that a click opened would click again
    boxes.onBox = [&](HWND) {
        if (clicked) return;
        clicked = true;
        LeftClick(Main(), OverControl(Main(), Control("Command2")));
        for (const char* button : {"Command1", "Command2"})
            SendMessageW(Control(button), BM_CLICK, 0, 0);
    };
    Click("Command1");
    boxes.onBox = nullptr;
    ExpectOneRunOfTheSystemTool(L"powercfg.exe /hibernate on");
    ASSERT_EQ(boxes.Seen().size(), 1u);
    EXPECT_EQ(boxes.Seen()[0].text, PowerButtons[0].success);
}

// What a process that the tool leaves behind writes after the tool's end is still read (the
// pipe closes when the last writer ends, and that ends the reading before its time runs out).
// A pipe still held open when the reading stops may have held more: the text is marked.
TEST_F(Hibernation, OutputWrittenAfterTheToolsEndIsShownAndAPipeHeldOpenIsMarked) {
    struct Late {
        const char* what;
        DWORD lateMs;
        const wchar_t* lateOutput;
        bool marked;
    };
    const Late cases[] = {
        {"written soon after the end", 300, L"稍后写出的一行。", false},
        {"held open past the reading", 3000, L"", true},
    };
    standIns_.SetExitCode(1);
    standIns_.SetOutput(L"休眠文件大小无效。\r\n", L"");
    for (const Late& c : cases) {
        SCOPED_TRACE(c.what);
        standIns_.SetLateWriter(c.lateMs, c.lateOutput);
        BoxWatcher boxes;
        Click("Command1");
        ASSERT_EQ(boxes.Seen().size(), 1u);
        const SeenBox& box = boxes.Seen()[0];
        ExpectErrorBox(box);
        EXPECT_TRUE(Contains(box.text, L"休眠文件大小无效。"));
        EXPECT_TRUE(Contains(box.text, c.lateOutput)) << "output after the tool's end was lost";
        EXPECT_EQ(Contains(box.text, L"……"), c.marked) << "the pipe's state was not seen";
    }
}

// The tool is a console program; the program is not. Without a console of the test program's
// own, a console tool started without care gets a console window, as it would on Windows.
TEST_F(Hibernation, ConsoleToolRunsWithoutAConsoleWindow) {
    FreeConsole(); // GoogleTest's report goes to a file, not to the console
    BoxWatcher boxes;
    Click("Command1");
    const std::vector<ToolRun> runs = standIns_.Runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_FALSE(runs[0].consoleWindow);
    EXPECT_EQ(boxes.Seen().size(), 1u);
}

// Every handle of a run (the job, the process, the pipe's two ends, its event) is given back,
// whether the tool exits or is stopped at the time-out. The first run loads what the process
// keeps.
TEST_F(Hibernation, RunGivesBackEveryHandle) {
    standIns_.SetExitCode(1);
    standIns_.SetOutput(L"拒绝访问。\r\n", L"");
    {
        BoxWatcher boxes;
        Click("Command1");
    }
    const int before = OpenHandleCount();
    for (int run = 0; run < 3; ++run) {
        BoxWatcher boxes;
        Click(run % 2 ? "Command2" : "Command1");
        ASSERT_EQ(boxes.Seen().size(), 1u);
    }
    EXPECT_EQ(OpenHandleCount(), before) << "after runs that exited";
    standIns_.SetDelay(PowerToolTimeoutMs + 20000);
    for (int run = 0; run < 2; ++run) {
        BoxWatcher boxes;
        forms::StartedProgram tool = StartPowerTool(::Hibernation::On);
        ASSERT_TRUE(tool.process);
        AwaitPowerTool(::Hibernation::On, tool, Form1(), 300);
        ASSERT_EQ(boxes.Seen().size(), 1u);
        EXPECT_TRUE(Contains(boxes.Seen()[0].text, L"已将其终止"));
    }
    EXPECT_EQ(OpenHandleCount(), before) << "after runs stopped at the time-out";
}

// However the tool writes, and while a process that it leaves behind holds the pipe, the main
// window answers what is sent to it and repaints: queued messages are handled between reads.
TEST_F(Hibernation, WindowAnswersAndRepaintsWhileTheToolWrites) {
    struct Writing {
        const char* what;
        DWORD floodMs;
        DWORD lateMs;
    };
    const Writing cases[] = {
        {"writes without pause", 2000, 0},
        {"leaves a silent process holding the pipe", 0, 3000},
    };
    standIns_.SetExitCode(1);
    standIns_.SetOutput(L"0123456789 abcdefghijklmnopqrstuvwxyz 休眠\r\n", L"");
    for (const Writing& c : cases) {
        SCOPED_TRACE(c.what);
        standIns_.SetFlood(c.floodMs);
        standIns_.SetLateWriter(c.lateMs, L"");
        const HWND main = Main();
        std::atomic<bool> stop{false};
        DWORD longestAnswer = 0, longestRepaint = 0;
        int samples = 0;
        // Another thread, as another program would: a sent message and an invalidation.
        std::thread watcher([&] {
            while (!stop) {
                Sleep(50);
                if (IsWindowEnabled(main)) continue; // not waiting yet, or done
                // Each first after a pause, so that each meets the wait as it is.
                const DWORD start = GetTickCount();
                if (samples % 2) {
                    DWORD_PTR result = 0;
                    SendMessageTimeoutW(main, WM_NULL, 0, 0, SMTO_NORMAL, 3000, &result);
                    longestAnswer = std::max(longestAnswer, GetTickCount() - start);
                } else {
                    InvalidateRect(main, nullptr, FALSE);
                    while (GetUpdateRect(main, nullptr, FALSE) && GetTickCount() - start < 3000)
                        Sleep(1);
                    longestRepaint = std::max(longestRepaint, GetTickCount() - start);
                }
                ++samples;
            }
        });
        BoxWatcher boxes;
        boxes.onBox = [&](HWND) { stop = true; };
        Click("Command1");
        stop = true;
        watcher.join();
        std::printf("[ %s: longest answer %lu ms, longest repaint %lu ms, %d samples ]\n", c.what,
                    longestAnswer, longestRepaint, samples);
        ASSERT_EQ(boxes.Seen().size(), 1u);
        EXPECT_GE(samples, 5);
        EXPECT_LT(longestAnswer, 500u);
        EXPECT_LT(longestRepaint, 500u);
    }
}

} // namespace
} // namespace app_testing
