#ifndef TIMEAXIS_H
#define TIMEAXIS_H

#include "zebwidgets_global.h"

#include <QColor>
#include <QScrollArea>

class TimeAxisWidget;

// A titled vertical timeline in a scroll area: a thick axis down the middle, a dot on it for
// each entry, the entry's time on one side and its description in a rounded tag on the
// other, the sides alternating.  The entries come as one string, "time,description" entries
// separated by "|"; the default is a nine-entry company history.
class ZEBWIDGETS_EXPORT TimeAxis : public QScrollArea
{
    Q_OBJECT

    Q_PROPERTY(int itemMargin READ getItemMargin WRITE setItemMargin)
    Q_PROPERTY(int itemHeight READ getItemHeight WRITE setItemHeight)
    Q_PROPERTY(int infoPadding READ getInfoPadding WRITE setInfoPadding)
    Q_PROPERTY(int infoHeight READ getInfoHeight WRITE setInfoHeight)

    Q_PROPERTY(QColor baseColor READ getBaseColor WRITE setBaseColor)
    Q_PROPERTY(QColor lineColor READ getLineColor WRITE setLineColor)

    Q_PROPERTY(QString title READ getTitle WRITE setTitle)
    Q_PROPERTY(QString infos READ getInfos WRITE setInfos)

public:
    explicit TimeAxis(QWidget *parent = nullptr);

    // The drawing inside the scroll area.
    TimeAxisWidget *getWidget() const;

private:
    TimeAxisWidget *axisWidget; // named apart from QScrollArea::widget(), which returns it too

public:
    int getItemMargin() const;
    int getItemHeight() const;
    int getInfoPadding() const;
    int getInfoHeight() const;

    QColor getBaseColor() const;
    QColor getLineColor() const;

    QString getTitle() const;
    QString getInfos() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    void setItemMargin(int itemMargin);
    void setItemHeight(int itemHeight);
    void setInfoPadding(int infoPadding);
    void setInfoHeight(int infoHeight);

    void setBaseColor(const QColor &baseColor);
    void setLineColor(const QColor &lineColor);

    void setTitle(const QString &title);
    void setInfos(const QString &infos);
};

#endif // TIMEAXIS_H
