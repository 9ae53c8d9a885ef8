#ifndef VERIFIEDCODE_H
#define VERIFIEDCODE_H

#include "zebwidgets_global.h"

#include <QRandomGenerator>
#include <QStringList>
#include <QWidget>

// A captcha: a short random code of digits and letters drawn twice, along a wave in
// rainbow hues and straight over it, under scattered noise points and random lines that
// move on every repaint.  The application compares getCode() with what the user typed and
// calls loadCode() for a new one.  No input, no signal.
//
// Codes come from the system's cryptographic random source, so they cannot be foretold
// and two captchas made at the same moment differ; the noise comes from a generator of the
// control's own.  No application-wide generator is seeded or drawn from.
class ZEBWIDGETS_EXPORT VerifiedCode : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(int codeLen READ getCodeLen WRITE setCodeLen)
    Q_PROPERTY(int noiseCount READ getNoiseCount WRITE setNoiseCount)
    Q_PROPERTY(int lineCount READ getLineCount WRITE setLineCount)

public:
    explicit VerifiedCode(QWidget *parent = nullptr);

    // The most characters a code has, noise points and lines a paint draws, whatever the
    // settings say: beyond these a captcha is unreadable anyway, and a paint stays prompt.
    static constexpr int maxCodeLen = 1000;
    static constexpr int maxNoiseCount = 10000;
    static constexpr int maxLineCount = 1000;

protected:
    void paintEvent(QPaintEvent *) override;
    void drawRoise(QPainter *painter);
    void drawLine(QPainter *painter);
    void drawCode(QPainter *painter);

private:
    int codeLen;
    int noiseCount;
    int lineCount;

    QString code;
    QStringList codeChars;   // the 62 characters a code is made of
    QStringList colorNames;  // the colours of the noise
    QRandomGenerator noise;  // places and colours of the noise points and lines

    void updateCode();
    QPoint randomPoint();
    QColor randomColor();

public:
    int getCodeLen() const;
    int getNoiseCount() const;
    int getLineCount() const;
    QString getCode() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // A new code of the current length, and a repaint.
    void loadCode();
    // Stored as given; a new length makes a new code at once.  A length of 0 or less gives
    // an empty code, one beyond maxCodeLen a code of maxCodeLen characters.
    void setCodeLen(int codeLen);
    // Stored as given; 0 or less draws none, and a paint draws at most maxNoiseCount points
    // and maxLineCount lines.
    void setNoiseCount(int noiseCount);
    void setLineCount(int lineCount);
};

#endif // VERIFIEDCODE_H
