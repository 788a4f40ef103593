/*
 * Tests HeldMessages, which while it exists holds back Qt log messages, passes them on in order to
 * the handler installed before it when it is destroyed, passes them at once when Qt may make them
 * fatal, and on a fatal message ends the process with one explanatory line and status 1. Received
 * is made before each holder, so it is the handler the holder later forwards to. The fatal kinds
 * can be given directly or read from the environment.
 */
#include "platform/held_messages.h"

#include <QString>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using platform::HeldMessages;
using platform::QtMessageText;

// Stands in for the handler Qt had before the holder: what it receives is
// what the user would have read.
class Received {
public:
    // instance_ is set before installing the callback, because the static callback reaches the
    // object only through it.
    Received() { instance_ = this; previous_ = qInstallMessageHandler(&Received::receive); }
    // The old handler is put back before instance_ is cleared, so no message reaches the callback
    // without an object.
    ~Received() { qInstallMessageHandler(previous_); instance_ = nullptr; }
    Received(const Received&) = delete;
    Received& operator=(const Received&) = delete;

    std::vector<std::string> texts() const {
        const std::lock_guard guard(lock_);
        return texts_;
    }

private:
    // Runs on whichever thread logs, hence the lock; a null category is written as empty.
    static void receive(QtMsgType, const QMessageLogContext& context, const QString& text) {
        const std::lock_guard guard(instance_->lock_);
        const std::string category = context.category == nullptr ? "" : context.category;
        instance_->texts_.push_back(category + ": " + text.toStdString());
    }

    static inline Received* instance_ = nullptr;
    QtMessageHandler previous_ = nullptr;
    mutable std::mutex lock_;
    std::vector<std::string> texts_;
};

HeldMessages::Explanation explained_as(std::string line) {
    // Ignores the held messages and the fatal text and always gives the same line.
    return [line](std::span<const QtMessageText>, std::string_view) { return line; };
}

TEST(HeldMessages, PassesOnWhatWasHeldInOrderWhenItGoes) {
    Received received;
    auto holder = std::make_unique<HeldMessages>(explained_as("unused"));
    qWarning("first");
    qInfo("second");
    EXPECT_TRUE(received.texts().empty());
    holder.reset();
    // Destroying the holder releases both in the order logged; "default" is the category Qt gives
    // plain qWarning and qInfo calls.
    EXPECT_EQ(received.texts(), (std::vector<std::string>{"default: first", "default: second"}));
    qWarning("after");
    EXPECT_EQ(received.texts().back(), "default: after");
}

// Qt's own threads log while the holder is there and while it goes: no
// message may be lost, doubled or reordered within its thread.
TEST(HeldMessages, EveryThreadsMessagesArePassedOnOnceAndInOrder) {
    constexpr int threads = 4;
    // Enough messages that the holder goes while the threads are still logging.
    constexpr int messages_each = 3000;
    Received received;
    auto holder = std::make_unique<HeldMessages>(explained_as("unused"));
    std::atomic<int> sent{0};
    {
        std::vector<std::jthread> loggers;
        for (int t = 0; t < threads; ++t) {
            loggers.emplace_back([t, &sent] {
                for (int i = 0; i < messages_each; ++i) {
                    qWarning("%d %d", t, i);
                    ++sent;
                }
            });
        }
        // Waits until half the messages are sent so the reset falls in the middle of the logging.
        while (sent < threads * messages_each / 2) {
            std::this_thread::yield();
        }
        // The loggers are still running here; the jthreads join when this block ends, before the
        // texts are read.
        holder.reset();
    }
    std::vector<int> next(threads, 0);
    for (const std::string& text : received.texts()) {
        int t = 0;
        int i = 0;
        ASSERT_EQ(std::sscanf(text.c_str(), "default: %d %d", &t, &i), 2) << text;
        // Each thread's indices must appear as 0, 1, 2 and so on, with no gap, repeat or swap.
        ASSERT_EQ(i, next[static_cast<std::size_t>(t)]) << "thread " << t;
        ++next[static_cast<std::size_t>(t)];
    }
    // Each thread reaching messages_each shows none of its messages was lost.
    EXPECT_EQ(next, std::vector<int>(threads, messages_each));
}

// Qt aborts right after a message it makes fatal, so such a message must not
// wait behind the holder, and neither may what was held before it.
TEST(HeldMessages, PassesOnAtOnceWhatQtMayMakeFatal) {
    Received received;
    // Only criticals are fatal here, so the info and warning stay held until the critical.
    const HeldMessages holder(explained_as("unused"), {.warnings = false, .criticals = true});
    qInfo("info");
    qWarning("warning");
    EXPECT_TRUE(received.texts().empty());
    qCritical("critical");
    // The critical releases everything held before it, in order, and then itself.
    EXPECT_EQ(received.texts(), (std::vector<std::string>{"default: info", "default: warning", "default: critical"}));
}

struct FatalSetting {
    const char* value;
    bool fatal;
};

// Read as Qt reads it; nothing is logged while a variable is set, so that Qt
// itself never sees it.
TEST(HeldMessages, ReadsWhatQtMayMakeFatalFromTheEnvironment) {
    // Empty, "0" and "0x0" are not fatal; any other number or non-numeric text such as "yes" is.
    for (const FatalSetting setting : {FatalSetting{"", false}, FatalSetting{"0", false}, FatalSetting{"0x0", false},
                                       FatalSetting{"1", true}, FatalSetting{"3", true}, FatalSetting{"yes", true}}) {
        for (const char* variable : {"QT_FATAL_WARNINGS", "QT_FATAL_CRITICALS"}) {
            // Set only around the one read and removed at once, so Qt never sees it.
            setenv(variable, setting.value, 1);
            const HeldMessages::FatalKinds kinds = HeldMessages::FatalKinds::from_environment();
            unsetenv(variable);
            const bool read = std::string_view(variable) == "QT_FATAL_WARNINGS" ? kinds.warnings : kinds.criticals;
            EXPECT_EQ(read, setting.fatal) << variable << "=" << setting.value;
        }
    }
}

TEST(HeldMessagesDeathTest, QtGivingUpEndsWithOneLineAndStatusOne) {
    EXPECT_EXIT(
        {
            const HeldMessages holder([](std::span<const QtMessageText> said, std::string_view fatal) {
                // The explanation receives the held messages and the fatal text; here one message
                // was held.
                return "gave up after " + std::to_string(said.size()) + " held: " + std::string(fatal);
            });
            qWarning("held");
            qFatal("no display");
        },
        testing::ExitedWithCode(1), "(^|\n)zazav: gave up after 1 held: no display\n$");
}

// A fatal message from another thread must end the process the same way.
TEST(HeldMessagesDeathTest, QtGivingUpOnAnotherThreadEndsAlike) {
    EXPECT_EXIT(
        {
            const HeldMessages holder(explained_as("the display went"));
            std::jthread([] { qFatal("from Qt's event thread"); }).join();
        },
        testing::ExitedWithCode(1), "(^|\n)zazav: the display went\n$");
}

}  // namespace
