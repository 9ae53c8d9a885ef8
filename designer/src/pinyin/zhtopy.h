#ifndef ZHTOPY_H
#define ZHTOPY_H

#include "zebwidgets_global.h"

#include <QObject>
#include <QScopedPointer>
#include <QStringList>

// Chinese text to pinyin, for the characters U+4E00 to U+9FA5:
// - zhToPY writes each character as its full reading, taken from the readings file
//   "config/zhtopy.txt" beside the application (entries separated by single spaces, entry i
//   the reading of U+4E00 + i); without that file it returns an empty string;
// - zhToJP reduces a text to a key of upper-case initials from the table built into the
//   library: Latin letters in upper case, digits as they are, every other character dropped;
// - zhToZM gives the first letter of that key.
// The contact list files its contacts under zhToZM of a name and sorts them by zhToJP.
class ZEBWIDGETS_EXPORT ZhToPY : public QObject
{
    Q_OBJECT

public:
    static ZhToPY *Instance();
    // Reads the readings file beside the application, then builds the initials table.
    explicit ZhToPY(QObject *parent = nullptr);

    // Replaces the readings with the entries of `fileName`, reading no further than the
    // last entry the table has a character for.  A file that cannot be opened leaves them as
    // they were, and so do a name that is not a regular file (a named pipe is never opened)
    // and a file of more than 2 MB before that last entry, which no readings file reaches.
    void loadPY(const QString &fileName);

    // The readings of the characters of the table and every other character as it stands,
    // one space between neighbours.  A character whose entry a short file does not reach
    // stays as it stands too, and a surrogate pair stays one piece.
    QString zhToPY(const QString &text);
    QString zhToJP(const QString &text);
    // Empty when the key is: an empty text, or one with no letter, digit or table character.
    QString zhToZM(const QString &text);

private:
    // The holder of the single instance stays inside each copy of the library: an
    // application that links the library and loads its Designer plugin holds two copies, and
    // a shared holder would be deleted by both as they unload.
    static Q_DECL_HIDDEN QScopedPointer<ZhToPY> self;

    QStringList listPY; // entry i: the reading of U+4E00 + i
    QStringList listJP; // the initials table in its pieces, in order
    QString initials;   // the pieces joined, looked up by every conversion
};

#endif // ZHTOPY_H
