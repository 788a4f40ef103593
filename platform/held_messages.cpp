#include "platform/held_messages.h"

#include "platform/run_time.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <memory>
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
    std::string line_on_failure;
    std::vector<HeldMessage> messages;
    QtMessageHandler previous = nullptr;
};

// Qt's message handler is a plain function, so what it holds lives here.
std::unique_ptr<Holding> holding;

void hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        run_time::refuse_to_start(holding->line_on_failure);
    }
    holding->messages.push_back({type, context.category, text});
}

}  // namespace

HeldMessages::HeldMessages(std::string line_on_failure) {
    holding = std::make_unique<Holding>(Holding{std::move(line_on_failure), {}, nullptr});
    holding->previous = qInstallMessageHandler(hold);
}

HeldMessages::~HeldMessages() {
    qInstallMessageHandler(holding->previous);
    for (const HeldMessage& message : holding->messages) {
        const char* category = message.category.isNull() ? nullptr : message.category.constData();
        holding->previous(message.type, QMessageLogContext(nullptr, 0, nullptr, category), message.text);
    }
    holding.reset();
}

}  // namespace platform
