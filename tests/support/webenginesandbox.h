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

// Sets one variable (or unsets it, given no value) while it lives.
class ScopedVariable {
public:
    explicit ScopedVariable(const char *p_name) : ScopedVariable(p_name, QByteArray(), false) {}
    ScopedVariable(const char *p_name, const QByteArray &p_value) : ScopedVariable(p_name, p_value, true) {}
    ~ScopedVariable()
    {
        if (m_flagWasSet)
            qputenv(m_name, m_saved);
        else
            qunsetenv(m_name);
    }
    ScopedVariable(const ScopedVariable &) = delete;
    ScopedVariable &operator=(const ScopedVariable &) = delete;

private:
    ScopedVariable(const char *p_name, const QByteArray &p_value, bool p_flagSet)
        : m_name(p_name), m_saved(qgetenv(p_name)), m_flagWasSet(qEnvironmentVariableIsSet(p_name))
    {
        if (p_flagSet)
            qputenv(p_name, p_value);
        else
            qunsetenv(p_name);
    }

    const char *m_name;
    QByteArray m_saved;
    bool m_flagWasSet;
};

// While it lives, the sandbox counts as on (the test runner turns it off
// for every test), so that a page made as uid 0 shows its notice.
class SandboxOn : public ScopedVariable {
public:
    SandboxOn() : ScopedVariable("QTWEBENGINE_DISABLE_SANDBOX") {}
};

} // namespace WebEngineSandbox
