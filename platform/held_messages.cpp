#include "platform/held_messages.h"

#include "platform/run_time.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <mutex>
#include <utility>
#include <vector>

namespace platform {

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

struct Holding {
    std::mutex lock;
    bool active = false;
    HeldMessages::Explanation explain;
    HeldMessages::FatalKinds fatal;
    std::vector<HeldMessage> messages;
    QtMessageHandler previous = nullptr;
};

// Qt's message handler is a plain function, so what it holds lives here. It
// is never destroyed: a thread of Qt's may still log while the process ends.
Holding& holding() {
    static Holding* const state = new Holding;
    return *state;
}

// Read as Qt reads it: a number counts the messages up to the fatal one, any
// other text is 1, and nothing or 0 leaves them harmless.
bool asks_for_fatal_messages(const char* variable) {
    const QByteArray value = qgetenv(variable);
    if (value.isEmpty()) {
        return false;
    }
    bool is_number = false;
    const int count = value.toInt(&is_number, 0);
    return !is_number || count != 0;
}

// Critical messages count as warnings too in some versions of Qt.
bool may_be_fatal(const Holding& state, QtMsgType type) {
    return (type == QtWarningMsg && state.fatal.warnings) ||
           (type == QtCriticalMsg && (state.fatal.criticals || state.fatal.warnings));
}

void pass_on(const Holding& state, const HeldMessage& message) {
    const char* category = message.category.isNull() ? nullptr : message.category.constData();
    state.previous(message.type, QMessageLogContext(nullptr, 0, nullptr, category), message.text);
}

void pass_on_all(Holding& state) {
    for (const HeldMessage& message : state.messages) {
        pass_on(state, message);
    }
    state.messages.clear();
}

std::vector<QtMessageText> texts(const std::vector<HeldMessage>& messages) {
    std::vector<QtMessageText> said;
    for (const HeldMessage& message : messages) {
        said.push_back({message.category.toStdString(), message.text.toStdString()});
    }
    return said;
}

void hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    Holding& state = holding();
    const std::lock_guard guard(state.lock);
    HeldMessage message{type, QByteArray(context.category), text};
    if (!state.active) {
        // Called by a thread that picked the handler up just before it was put back.
        pass_on(state, message);
        return;
    }
    if (type == QtFatalMsg) {
        run_time::refuse_to_start(state.explain(texts(state.messages), text.toStdString()));
    }
    if (may_be_fatal(state, type)) {
        pass_on_all(state);
        pass_on(state, message);
        return;
    }
    state.messages.push_back(std::move(message));
}

}  // namespace

HeldMessages::FatalKinds HeldMessages::FatalKinds::from_environment() {
    return {asks_for_fatal_messages("QT_FATAL_WARNINGS"), asks_for_fatal_messages("QT_FATAL_CRITICALS")};
}

HeldMessages::HeldMessages(Explanation explain, FatalKinds fatal) {
    Holding& state = holding();
    const std::lock_guard guard(state.lock);
    state.explain = std::move(explain);
    state.fatal = fatal;
    state.active = true;
    state.previous = qInstallMessageHandler(hold);
}

// The handler is put back last: a thread that logs meanwhile waits for the
// lock and is passed on after what was held, so that no thread's messages
// come out of their order.
HeldMessages::~HeldMessages() {
    Holding& state = holding();
    const std::lock_guard guard(state.lock);
    state.active = false;
    pass_on_all(state);
    state.explain = nullptr;
    qInstallMessageHandler(state.previous);
}

void pass_on_held_messages() {
    Holding& state = holding();
    const std::lock_guard guard(state.lock);
    if (state.active) {
        pass_on_all(state);
    }
}

}  // namespace platform
