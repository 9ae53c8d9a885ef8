#ifndef TEXTRECORDER_H
#define TEXTRECORDER_H

// A paint device that keeps the texts painted on it instead of their pixels: what each text
// says, where its baseline starts (in device pixels), its pen colour and font.  Drawing
// steps that a test reaches through a subclass can be run on it, so a test reads the text a
// gauge writes rather than guessing it from glyph shapes.

#include <QColor>
#include <QFont>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPointF>
#include <QString>
#include <QTextItem>

class TextRecorder : public QPaintDevice
{
public:
    struct Text {
        QString text;
        QPointF origin;
        QColor color;
        QFont font;
    };

    explicit TextRecorder(const QSize &size = QSize(200, 200)) : size(size), engine(this) {}

    QList<Text> texts;

    // Everything written, in order, without separators.
    QString all() const
    {
        QString joined;
        for (const Text &t : texts) {
            joined += t.text;
        }
        return joined;
    }

    QPaintEngine *paintEngine() const override { return const_cast<Engine *>(&engine); }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return size.width();
        case PdmHeight:
            return size.height();
        case PdmWidthMM:
            return size.width() * 254 / 960;
        case PdmHeightMM:
            return size.height() * 254 / 960;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        explicit Engine(TextRecorder *recorder) : QPaintEngine(QPaintEngine::AllFeatures), recorder(recorder) {}

        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawPath(const QPainterPath &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        Type type() const override { return QPaintEngine::User; }

        void drawTextItem(const QPointF &p, const QTextItem &textItem) override
        {
            recorder->texts.append({textItem.text(), state->transform().map(p), state->pen().color(), textItem.font()});
        }

    private:
        TextRecorder *recorder;
    };

    QSize size;
    Engine engine;
};

#endif // TEXTRECORDER_H
