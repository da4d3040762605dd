#pragma once

#include <QObject>

#include <functional>
#include <map>

// The texts a window wrote from its state rather than from its form: each is kept as how to
// write it, so that a change of language writes it again in the new language. One writer per
// control; a later one replaces it.
class Wordings {
public:
    void write(const QObject *target, std::function<void()> writer)
    {
        writer();
        m_writers[target] = std::move(writer);
    }
    void rewriteAll() const
    {
        for (const auto &[target, writer] : m_writers)
            writer();
    }

private:
    std::map<const QObject *, std::function<void()>> m_writers;
};
