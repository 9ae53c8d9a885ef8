#include "roundwidget.h"

#include "cache/facecache.h"
#include "motion/shownmotion.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>
#include <QtMath>

#include <cmath>

namespace {

struct Disc {
    const char *styleSheet; // %1: the disc's radius
    int left;               // starting top-left corner, in disc radii
    int top;
};

const Disc discs[] = {
    {"QWidget{background-color:rgba(0,255,255,170);border-radius:%1px}", 4, 2},
    {"QWidget{background-color:rgba(255,0,255,170);border-radius:%1px}", 3, 3},
    {"QWidget{background-color:rgba(0,250,0,170);border-radius:%1px}", 2, 3},
    {"QWidget{background-color:rgba(255,255,0,170);border-radius:%1px}", 1, 2},
    {"QWidget{background-color:rgba(255,0,0,170);border-radius:%1px}", 2, 1},
    {"QWidget{background-color:rgba(0,0,255,170);border-radius:%1px}", 3, 1},
};

constexpr int discCount = int(sizeof(discs) / sizeof(discs[0]));

} // namespace

// A disc: a plain widget drawn by its style sheet, whose styled background is drawn once
// for its size and sheet and blitted while the disc only moves.
class RoundWidgetDisc : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        face.draw(&painter, this, [this](QPainter *p) {
            QStyleOption option;
            option.initFrom(this);
            style()->drawPrimitive(QStyle::PE_Widget, &option, p, this);
        });
    }

private:
    FaceCache face;
};

RoundWidget::RoundWidget(QWidget *parent)
    : QWidget(parent)
    , radius(0)
    , rotateAngle(0)
    , pulse(0)
{
    for (int i = 0; i < discCount; ++i) {
        widgets.insert(i, new RoundWidgetDisc(this));
    }
    initWidget();

    timer = new ShownTimer(this);
    timer->setInterval(10);
    connect(timer, &QTimer::timeout, this, &RoundWidget::updateValue);
    timer->start();
}

RoundWidget::~RoundWidget()
{
    if (timer->isRunning()) {
        timer->stop();
    }
}

void RoundWidget::resizeEvent(QResizeEvent *)
{
    radius = int(qMin(width(), height()) / 6.0);
    initWidget();
}

void RoundWidget::showEvent(QShowEvent *)
{
    radius = int(qMin(width(), height()) / 6.0);
    initWidget();
}

void RoundWidget::initWidget()
{
    for (int i = 0; i < discCount; ++i) {
        QWidget *disc = widgets.value(i);
        // A new style sheet polishes the disc again: set it only when the radius moved.
        const QString styleSheet = QString::fromLatin1(discs[i].styleSheet).arg(radius);
        if (disc->styleSheet() != styleSheet) {
            disc->setStyleSheet(styleSheet);
        }
        disc->setGeometry(discs[i].left * radius, discs[i].top * radius, radius * 2, radius * 2);
    }
}

void RoundWidget::updateValue()
{
    rotateAngle = rotateAngle < 359 ? rotateAngle + 3 : 0;
    pulse = pulse < 300 ? pulse + 6 : -300;

    // The discs' centres lie on a circle of this radius around (3, 3) disc radii, spaced a
    // sixth of a turn apart; the circle swings out by 30 pixels and back about once a second.
    const int orbit = qAbs(pulse) / 10 + radius;
    for (int i = 0; i < discCount; ++i) {
        const double angle = qDegreesToRadians(double(rotateAngle)) + i * M_PI / 3;
        widgets.value(i)->move(int(2 * radius + orbit * std::sin(angle)), int(2 * radius + orbit * std::cos(angle)));
    }
}

QSize RoundWidget::sizeHint() const
{
    return QSize(300, 300);
}

QSize RoundWidget::minimumSizeHint() const
{
    return QSize(50, 50);
}

#include "roundwidget.moc"
