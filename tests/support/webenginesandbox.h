#pragma once
// The web engine of a test process: software rendering, and no name but
// loopback resolves, so a page can reach nothing outside even by mistake.
// Call before the first web view is made.
#include <QByteArray>
#include <QtGlobal>

namespace WebEngineSandbox {

inline void prepare()
{
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            "--disable-gpu \"--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1\"");
}

// While it lives, the sandbox counts as on (the test runner turns it off
// for every test), so that a page made as uid 0 shows its notice.
class SandboxOn {
public:
    SandboxOn() : m_saved(qgetenv(VARIABLE)), m_flagWasSet(qEnvironmentVariableIsSet(VARIABLE))
    {
        qunsetenv(VARIABLE);
    }
    ~SandboxOn()
    {
        if (m_flagWasSet)
            qputenv(VARIABLE, m_saved);
    }
    SandboxOn(const SandboxOn &) = delete;
    SandboxOn &operator=(const SandboxOn &) = delete;

private:
    static constexpr const char *VARIABLE = "QTWEBENGINE_DISABLE_SANDBOX";
    QByteArray m_saved;
    bool m_flagWasSet;
};

} // namespace WebEngineSandbox
