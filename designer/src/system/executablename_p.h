#ifndef ZEB_EXECUTABLENAME_P_H
#define ZEB_EXECUTABLENAME_P_H

#include <QCoreApplication>
#include <QString>

// The recorders name their files after the executable: the last part of its path, cut
// before its first dot, so "C:/apps/demo.exe" gives "demo" and "my.tool.exe" gives "my".
inline QString executableBaseName()
{
    return QCoreApplication::applicationFilePath().split(QLatin1Char('/')).last().split(QLatin1Char('.')).first();
}

#endif // ZEB_EXECUTABLENAME_P_H
