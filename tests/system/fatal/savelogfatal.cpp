// Records two messages with the log recorder, the second of them fatal: the process ends
// there, and the file must hold both lines.
#include "savelog.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    SaveLog *log = SaveLog::Instance();
    log->setPath(app.arguments().value(1));
    log->setName(QStringLiteral("fatal"));
    log->start();
    qDebug("before the end");
    qFatal("fatal %d", 42);
    return 0;
}
