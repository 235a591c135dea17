// SPDX-License-Identifier: GPL-3.0-or-later
// Stop signals: SIGINT, SIGTERM and SIGHUP only ask the frame loop to stop.
#include "platform/StopSignal.h"

#include <gtest/gtest.h>

#include <csignal>

using engine::StopSignal;

namespace {

// Nothing caught the signal, so the process died there and then: no teardown, nothing saved.
TEST(StopSignals, ASignalOnlySetsTheFlagAndIsHandledOnce) {
    for (int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(StopSignal::Name(signal));
        const StopSignal stop;
        EXPECT_EQ(StopSignal::Received(), 0);
        ASSERT_EQ(std::raise(signal), 0);
        EXPECT_EQ(StopSignal::Received(), signal);
        // Served once: a second signal meets the usual disposition.
        struct sigaction now {};
        sigaction(signal, nullptr, &now);
        EXPECT_EQ(now.sa_handler, SIG_DFL);
    }
}

// Closing a terminal sends SIGHUP from the terminal and again from its shell; the second once
// ended the run before it had saved.
TEST(StopSignals, AHangupIsServedEveryTimeAndNamesTheStopOnce) {
    const StopSignal stop;
    ASSERT_EQ(std::raise(SIGHUP), 0);
    ASSERT_EQ(std::raise(SIGHUP), 0);
    EXPECT_EQ(StopSignal::Received(), SIGHUP);
    EXPECT_STREQ(StopSignal::Name(SIGHUP), "SIGHUP");
    // A hangup after the interrupt that already asked to stop does not take its place.
    ASSERT_EQ(std::raise(SIGTERM), 0);
    EXPECT_EQ(StopSignal::Received(), SIGHUP);
}

// A reader of the output that went away (a pipe closed with its terminal) once ended the run
// unsaved at its next log line.
TEST(StopSignals, ABrokenPipeFailsTheWriteInsteadOfEndingTheRun) {
    struct sigaction before {
    }, during{}, after{};
    sigaction(SIGPIPE, nullptr, &before);
    {
        const StopSignal stop;
        sigaction(SIGPIPE, nullptr, &during);
        EXPECT_EQ(during.sa_handler, SIG_IGN);
        ASSERT_EQ(std::raise(SIGPIPE), 0);
        EXPECT_EQ(StopSignal::Received(), 0);
    }
    sigaction(SIGPIPE, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
}

TEST(StopSignals, ThePreviousHandlingComesBackAndIgnoredSignalsStayIgnored) {
    struct sigaction ignore {
    }, previous{}, during{}, after{};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGINT, &ignore, &previous);
    {
        const StopSignal stop;
        sigaction(SIGINT, nullptr, &during);
        EXPECT_EQ(during.sa_handler, SIG_IGN);
        sigaction(SIGTERM, nullptr, &during);
        EXPECT_NE(during.sa_handler, SIG_DFL);
    }
    sigaction(SIGTERM, nullptr, &after);
    EXPECT_EQ(after.sa_handler, SIG_DFL);
    sigaction(SIGINT, &previous, nullptr);
}

} // namespace
