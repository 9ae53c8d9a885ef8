#ifndef VERIFIEDCODE_H
#define VERIFIEDCODE_H

#include "zebwidgets_global.h"

#include <QColor>
#include <QRandomGenerator>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <memory>

class FaceCache;
template <typename Key> class KeptPictures;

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
    ~VerifiedCode() override;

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
    QVector<QColor> colors;  // the colours of the noise: Qt's named colours, in their order
    QRandomGenerator noise;  // places and colours of the noise points and lines

    // The code stays while the noise moves: it is painted once over nothing and laid over
    // each paint's noise.  A noise point is the same few pixels wherever it falls (at each
    // phase of a pixel): a sprite of each colour, and each point is a blit.
    std::unique_ptr<FaceCache> codeLayer;
    std::unique_ptr<KeptPictures<int>> points;

    void updateCode();
    QPoint randomPoint();
    int randomColor();
    void paintPoint(QPainter *painter, int color, const QPoint &at) const;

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
