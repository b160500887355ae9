#include "app/forms/program_output.h"

#include <gtest/gtest.h>

namespace {

void Write(HANDLE pipe, const char* text) {
    DWORD written = 0;
    ASSERT_TRUE(WriteFile(pipe, text, static_cast<DWORD>(strlen(text)), &written, nullptr));
}

// A read is either taken at once or pending; either way the pipe is seen closed as soon as its
// last writer has gone, without waiting for a read that can never come.
TEST(OutputPipe, IsSeenClosedOnceTheLastWriterHasGone) {
    struct Closing {
        const char* what;
        bool writeBeforeReading;
    };
    const Closing cases[] = {
        {"data waiting, then a new read on a closed pipe", true},
        {"closed while a read is pending", false},
    };
    for (const Closing& c : cases) {
        SCOPED_TRACE(c.what);
        forms::OutputPipe pipe;
        ASSERT_EQ(pipe.Create(), 0u);
        if (c.writeBeforeReading) Write(pipe.WriteEnd(), "abc\r\n");
        pipe.StartReading();
        if (!c.writeBeforeReading) {
            EXPECT_NE(WaitForSingleObject(pipe.ReadDone(), 0), WAIT_OBJECT_0) << "nothing came";
            Write(pipe.WriteEnd(), "abc\r\n");
        }
        pipe.CloseWriteEnd();
        for (int read = 0; read < 3 && pipe.IsOpen(); ++read) {
            ASSERT_EQ(WaitForSingleObject(pipe.ReadDone(), 1000), WAIT_OBJECT_0)
                << "a read never ends: the close was not seen";
            pipe.TakeRead();
        }
        EXPECT_FALSE(pipe.IsOpen());
        const forms::OutputText decoded = pipe.Decoded();
        EXPECT_EQ(decoded.text, L"abc\r\n");
        EXPECT_FALSE(decoded.cut);
    }
}

} // namespace
