#pragma once

#include <QString>
#include <QStringList>

namespace lexo {

// The maker's web page: opened by Help > My Blog and named in its message.
inline QString makerWebAddress()
{
    return QStringLiteral("https://quorvel.github.io/blog/");
}

// The ten lines the content box shows at start-up.
inline QStringList welcomeLines()
{
    return { QStringLiteral("Hello & Welcome"), QStringLiteral("Quorvel"), QString(), QString(), QString(), QString(),
        QString(), QStringLiteral("Written by the Quorvel team, for Persian, Arabic and every other script."),
        makerWebAddress(), QStringLiteral("Free Word Frequency Counter : Lexomander") };
}

} // namespace lexo
