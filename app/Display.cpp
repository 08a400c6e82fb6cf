#include "Display.h"

#include "CommandLine.h"
#include "ui/ProgramName.h"

#include <QMessageLogContext>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <vector>

namespace tikora {
namespace {

// Qt's words for a platform it has no plugin of.
constexpr char NoSuchPlatform[] = "Could not find the Qt platform plugin";

// The exit status when no display can be opened.
constexpr int NoDisplayStatus = 1;

// What the constructor said, held back until it has succeeded: when it
// fails, the one line says it all.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

struct Opening {
    QStringList arguments;
    DisplayRequest request;
    std::optional<QString> usageError;
    QtMessageHandler handler = nullptr;
    std::mutex lock;
    std::vector<HeldMessage> held;
};
Opening* opening = nullptr;

void Pass(const HeldMessage& message) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
    opening->handler(message.type, context, message.text);
}

// Someone looking into Qt's start-up asked for its messages: they come
// before the one line.
bool QtMessagesWanted() {
    return qEnvironmentVariableIsSet("QT_DEBUG_PLUGINS") ||
           qEnvironmentVariableIsSet("QT_LOGGING_RULES");
}

// Qt says so in a warning before its fatal message, or, in some versions, in it.
bool QtHasNoSuchPlatform(const QString& fatal) {
    const auto says = [](const QString& text) { return text.contains(NoSuchPlatform); };
    return says(fatal) || std::any_of(opening->held.begin(), opening->held.end(),
                                      [&](const HeldMessage& held) { return says(held.text); });
}

[[noreturn]] void EndWithoutDisplay(const QString& fatal) {
    const std::lock_guard guard(opening->lock);
    if (opening->usageError) {
        const int status = ReportUsageError(opening->arguments, *opening->usageError);
        std::fflush(stderr);
        std::_Exit(status);
    }
    if (QtMessagesWanted()) {
        for (const HeldMessage& message : opening->held) {
            Pass(message);
        }
        std::fprintf(stderr, "%s\n", qPrintable(fatal));
    }
    std::fprintf(stderr, "%s: %s\n", qPrintable(ProgramName(opening->arguments)),
                 qPrintable(DisplayFailure(opening->request, QtHasNoSuchPlatform(fatal))));
    std::fflush(stderr);
    // Nothing was made that needs undoing, and Qt's half-made objects are
    // better left alone.
    std::_Exit(NoDisplayStatus);
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        EndWithoutDisplay(text);
    }
    const std::lock_guard guard(opening->lock);
    opening->held.push_back({type, QByteArray(context.category), text});
}

// The value after an option of Qt's, given with one dash or two.
QString ValueOf(const QStringList& arguments, const QString& option) {
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == QLatin1Char('-') + option ||
            arguments[i] == QStringLiteral("--") + option) {
            return arguments[i + 1];
        }
    }
    return {};
}

QString FromOptionOrEnvironment(const QStringList& arguments, const QString& option,
                                const char* variable) {
    const QString value = ValueOf(arguments, option);
    return value.isEmpty() ? qEnvironmentVariable(variable) : value;
}

} // namespace

DisplayRequest DisplayRequestOf(const QStringList& arguments) {
    return {FromOptionOrEnvironment(arguments, QStringLiteral("platform"), "QT_QPA_PLATFORM"),
            FromOptionOrEnvironment(arguments, QStringLiteral("display"), "DISPLAY"),
            qEnvironmentVariable("WAYLAND_DISPLAY")};
}

QString DisplayFailure(const DisplayRequest& request, bool noSuchPlatform) {
    // "xcb:option=value" passes options to the platform.
    const QString platform = request.platform.section(QLatin1Char(':'), 0, 0);
    if (noSuchPlatform) {
        return QStringLiteral("cannot open a display: Qt has no platform '%1'").arg(platform);
    }
    const bool x = platform.isEmpty() || platform.contains(QLatin1String("xcb"));
    const bool wayland = platform.isEmpty() || platform.contains(QLatin1String("wayland"));
    if (!x && !wayland) {
        return QStringLiteral("cannot open a display: Qt's platform '%1' would not start")
            .arg(platform);
    }
    QStringList tried;
    if (x && !request.xDisplay.isEmpty()) {
        tried << QStringLiteral("the X display '%1'").arg(request.xDisplay);
    }
    if (wayland && !request.waylandDisplay.isEmpty()) {
        tried << QStringLiteral("the Wayland display '%1'").arg(request.waylandDisplay);
    }
    if (!tried.isEmpty()) {
        return QStringLiteral("cannot open ") + tried.join(QLatin1String(" or "));
    }
    if (x && wayland) {
        return QStringLiteral("cannot open a display: DISPLAY and WAYLAND_DISPLAY are unset");
    }
    return QStringLiteral("cannot open a display: %1 is unset")
        .arg(QLatin1String(x ? "DISPLAY" : "WAYLAND_DISPLAY"));
}

std::unique_ptr<QApplication> OpenApplication(int& argc, char** argv) {
    Opening state;
    state.arguments = ArgumentsOf(argc, argv);
    state.request = DisplayRequestOf(state.arguments);
    state.usageError = UsageError(WithoutQtOptions(state.arguments));
    opening = &state;
    state.handler = qInstallMessageHandler(Hold);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(state.handler);
    const std::lock_guard guard(state.lock);
    for (const HeldMessage& message : state.held) {
        Pass(message);
    }
    opening = nullptr;
    return app;
}

} // namespace tikora
