/*
 * Creates the program's QApplication only when a desktop display can be reached. Unless the player
 * chose a platform, it stops at once with no DISPLAY or WAYLAND_DISPLAY, and it prefers xcb
 * whenever DISPLAY is set. While the QApplication is constructed, a temporary Qt message handler
 * watches for a display connection failure. When that failure is followed by Qt's fatal plugin
 * message, it prints one plain line and exits with status 1.
 */
#include "Desktop.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace lindora::qt {

namespace {

// Only the option name is matched; the loop starts at 1 to skip the program name.
bool playerChosePlatform(int argc, char** argv)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == "-platform" || argument == "--platform")
            return true;
    }
    return false;
}

std::string displaysAsSet()
{
    auto variable = [](const std::string& name) {
        const QByteArray value = qgetenv(name.c_str());
        // Gives "NAME unset" or "NAME=value", for example "DISPLAY unset, WAYLAND_DISPLAY unset".
        return value.isEmpty() ? name + " unset" : name + "=" + value.toStdString();
    };
    return variable("DISPLAY") + ", " + variable("WAYLAND_DISPLAY");
}

void sayDesktopNeeded(const std::string& why)
{
    std::fprintf(stderr, "Lindora needs a graphical desktop: %s.\n", why.c_str());
    // The flush matters because std::_Exit follows, which does not flush streams.
    std::fflush(stderr);
}

// While the QApplication is made, Qt's messages are held. When it cannot connect
// to the display, Qt ends the program with a fatal message that advises reinstalling;
// that becomes the plain line and status 1. Any other fatal message, and every
// message once the QApplication stands, goes on to the handler there was before.
class ConnectionWatch {
public:
    // Static state means only one watch may exist at a time.
    ConnectionWatch() { s_previous = qInstallMessageHandler(&hold); }
    ~ConnectionWatch()
    {
        // The handler is restored first, so messages after construction are no longer held.
        qInstallMessageHandler(s_previous);
        std::lock_guard lock(s_mutex);
        passHeldOn();
    }

private:
    struct HeldMessage {
        QtMsgType type;
        std::string file;
        int line;
        std::string function;
        std::string category;
        QString text;
    };

    static void hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        std::lock_guard lock(s_mutex);
        // The plugin failure counts as a display failure only if an earlier held message already
        // reported the connection error.
        if (type == QtFatalMsg && text.contains(u"no Qt platform plugin could be initialized")
            && s_displayDidNotAnswer) {
            sayDesktopNeeded("the display did not answer (" + displaysAsSet() + ")");
            // Skips Qt's own fatal handling and any atexit handlers and destructors.
            std::_Exit(1);
        }
        if (text.contains(u"could not connect to display") // X11
            || text.contains(u"Failed to create wl_display")) // Wayland
            s_displayDidNotAnswer = true;
        // Context strings may be null and do not outlive the call, so they are copied.
        auto copy = [](const char* from) { return std::string(from ? from : ""); };
        s_held.push_back({type, copy(context.file), context.line, copy(context.function),
                          copy(context.category), text});
        // Any other fatal message releases everything held, in order, to the previous handler.
        if (type == QtFatalMsg)
            passHeldOn();
    }

    // Callers hold s_mutex. A fresh context is rebuilt from the stored copies.
    static void passHeldOn()
    {
        for (const HeldMessage& message : s_held) {
            const QMessageLogContext context(message.file.c_str(), message.line,
                                             message.function.c_str(), message.category.c_str());
            s_previous(message.type, context, message.text);
        }
        s_held.clear();
    }

    static inline QtMessageHandler s_previous = nullptr;
    static inline std::mutex s_mutex;
    static inline std::vector<HeldMessage> s_held;
    static inline bool s_displayDidNotAnswer = false;
};

} // namespace

std::unique_ptr<QApplication> openOnDesktop(int& argc, char** argv)
{
    if (!playerChosePlatform(argc, argv)) {
        const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
        if (!x11 && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
            sayDesktopNeeded(
                "no X11 or Wayland display was found (DISPLAY and WAYLAND_DISPLAY are unset)");
            std::exit(1);
        }
        // With only WAYLAND_DISPLAY set, Qt is left to choose the platform.
        if (x11)
            qputenv("QT_QPA_PLATFORM", "xcb");
    }
    // The watch lives until the return, so it covers exactly the QApplication construction.
    ConnectionWatch watch;
    return std::make_unique<QApplication>(argc, argv);
}

} // namespace lindora::qt
