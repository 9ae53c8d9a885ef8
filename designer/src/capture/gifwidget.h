#ifndef GIFWIDGET_H
#define GIFWIDGET_H

#include "zebwidgets_global.h"

#include <QDialog>
#include <QScopedPointer>

#include <memory>

class GifEncoder;
struct GifFileState;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

// A small frameless recording window with a transparent hole: whatever the screen shows inside
// the hole is recorded, frame by frame, into an animated GIF file. The frame rate (1 to 100 per
// second) and the hole's size are edited in the bottom bar; the window keeps its size while a
// recording runs. The named file is replaced only when the recording closes whole. A new file
// takes the old one's place: another hard link to the old file keeps the old content, the file
// belongs to whoever saved it, and a link that leads round in a loop is replaced by a plain
// file.
class ZEBWIDGETS_EXPORT GifWidget : public QDialog
{
    Q_OBJECT

    Q_PROPERTY(int borderWidth READ getBorderWidth WRITE setBorderWidth)
    Q_PROPERTY(QColor bgColor READ getBgColor WRITE setBgColor)

public:
    static GifWidget *Instance();
    explicit GifWidget(QWidget *parent = nullptr);
    ~GifWidget() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *) override;
    void paintEvent(QPaintEvent *) override;

private:
    // The holder of the single instance stays inside each copy of the library: an
    // application that links the library and loads its Designer plugin holds two copies, and
    // a shared holder would be deleted by both as they unload.
    static Q_DECL_HIDDEN QScopedPointer<GifWidget> self;

    int borderWidth;
    QColor bgColor;

    int fps;
    int count;
    QString fileName;
    QString presetFileName;
    QRect rectGif;
    QSize recordSize;
    QSize freeMinimumSize;
    QSize freeMaximumSize;
    QTimer *timer;
    std::unique_ptr<GifEncoder> gif;
    GifFileState *gifWriter;

    QWidget *widgetTop;
    QWidget *widgetMain;
    QWidget *widgetBottom;
    QLineEdit *txtFps;
    QLineEdit *txtWidth;
    QLineEdit *txtHeight;
    QLabel *labStatus;
    QPushButton *btnStart;

    void startRecording();
    void finishRecording(bool writeOk, bool openFile);

public:
    int getBorderWidth() const;
    QColor getBgColor() const;

    // The file that the next recording goes to without asking; empty (the default) asks
    // with a save dialog.
    void setFileName(const QString &fileName);

public Q_SLOTS:
    void setBorderWidth(int borderWidth);
    void setBgColor(const QColor &bgColor);

private Q_SLOTS:
    void initControl();
    void initForm();
    void saveImage();
    void record();
    void closeAll();
    void resizeForm();
};

#endif // GIFWIDGET_H
