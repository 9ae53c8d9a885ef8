#ifndef TELWIDGET_H
#define TELWIDGET_H

#include "zebwidgets_global.h"

#include <QList>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

#include <memory>

class QTimer;
class QVBoxLayout;
class ScaledPicture;
class TelBanner;
class TelButton;
class TelHigh;
class TelLetter;
class TelPanel;

// A phone book: contact rows (picture, name, type) two to a line, grouped under a header for
// each initial letter A to Z and a last group "#", ordered by the pinyin initials of the
// names, on a list scrolled by dragging and flicking.  A letter index down the right edge
// jumps to a group and shows its letter in a bubble for a second.  A click on a row that
// did not move the list reports the contact through telClicked.
class ZEBWIDGETS_EXPORT TelWidget : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(QString names READ getNames WRITE setNames)
    Q_PROPERTY(QString types READ getTypes WRITE setTypes)
    Q_PROPERTY(QString tels READ getTels WRITE setTels)

    Q_PROPERTY(QPixmap bgImage READ getBgImage WRITE setBgImage)
    Q_PROPERTY(QColor bgColor READ getBgColor WRITE setBgColor)

    Q_PROPERTY(int telHighFontSize READ getTelHighFontSize WRITE setTelHighFontSize)
    Q_PROPERTY(QPixmap telHighBgImage READ getTelHighBgImage WRITE setTelHighBgImage)
    Q_PROPERTY(QColor telHighBgColor READ getTelHighBgColor WRITE setTelHighBgColor)
    Q_PROPERTY(QColor telHighTextColor READ getTelHighTextColor WRITE setTelHighTextColor)

    Q_PROPERTY(QColor telBannerBgColor READ getTelBannerBgColor WRITE setTelBannerBgColor)
    Q_PROPERTY(QColor telBannerTextColor READ getTelBannerTextColor WRITE setTelBannerTextColor)
    Q_PROPERTY(QColor telBannerLineColor READ getTelBannerLineColor WRITE setTelBannerLineColor)

    Q_PROPERTY(QColor telLetterNormalColor READ getTelLetterNormalColor WRITE setTelLetterNormalColor)
    Q_PROPERTY(QColor telLetterHighColor READ getTelLetterHighColor WRITE setTelLetterHighColor)

    Q_PROPERTY(QColor telButtonBgColor READ getTelButtonBgColor WRITE setTelButtonBgColor)
    Q_PROPERTY(QColor telButtonNameColor READ getTelButtonNameColor WRITE setTelButtonNameColor)
    Q_PROPERTY(QColor telButtonTypeColor READ getTelButtonTypeColor WRITE setTelButtonTypeColor)

    Q_PROPERTY(QColor telPanelNormalColor READ getTelPanelNormalColor WRITE setTelPanelNormalColor)
    Q_PROPERTY(QColor telPanelHighColor READ getTelPanelHighColor WRITE setTelPanelHighColor)

public:
    explicit TelWidget(QWidget *parent = nullptr);
    ~TelWidget() override;

protected:
    void paintEvent(QPaintEvent *) override;
    void showEvent(QShowEvent *) override;
    void resizeEvent(QResizeEvent *) override;

private:
    QString names;
    QString types;
    QString tels;

    QPixmap bgImage;
    QColor bgColor;

    int telHighFontSize;
    QPixmap telHighBgImage;
    QColor telHighBgColor;
    QColor telHighTextColor;

    QColor telBannerBgColor;
    QColor telBannerTextColor;
    QColor telBannerLineColor;

    QColor telLetterNormalColor;
    QColor telLetterHighColor;

    QColor telButtonBgColor;
    QColor telButtonNameColor;
    QColor telButtonTypeColor;

    QColor telPanelNormalColor;
    QColor telPanelHighColor;

    QList<QPixmap> pixmaps;       // one per contact, in the order the contacts were given
    QList<TelButton *> telButtons; // the rows in display order
    QList<TelBanner *> telBanners; // one header per group present, in display order
    int pressedPosition;           // the list's position when a row was last pressed

    QVBoxLayout *verticalLayout;
    TelPanel *telPanel;
    TelHigh *telHigh;
    TelLetter *telLetter;
    QTimer *timerHide;

    std::unique_ptr<ScaledPicture> background;

    // Changes one of the three texts of the contacts already shown: their pictures stay
    // with them when the number of contacts is unchanged.
    void setTexts(const QString &names, const QString &types, const QString &tels);
    void placeLetter();

private Q_SLOTS:
    void initControl();
    void initForm();
    void btnPressed();
    void btnRelease();
    void positionChanged(int value);
    void letterClicked(const QString &letter, int letterY);

public:
    QString getNames() const;
    QString getTypes() const;
    QString getTels() const;

    QPixmap getBgImage() const;
    QColor getBgColor() const;

    int getTelHighFontSize() const;
    QPixmap getTelHighBgImage() const;
    QColor getTelHighBgColor() const;
    QColor getTelHighTextColor() const;

    QColor getTelBannerBgColor() const;
    QColor getTelBannerTextColor() const;
    QColor getTelBannerLineColor() const;

    QColor getTelLetterNormalColor() const;
    QColor getTelLetterHighColor() const;

    QColor getTelButtonBgColor() const;
    QColor getTelButtonNameColor() const;
    QColor getTelButtonTypeColor() const;

    QColor getTelPanelNormalColor() const;
    QColor getTelPanelHighColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // Texts of "|"-separated entries, one per contact.  A change rebuilds the list when the
    // three texts have the same number of entries; the contacts keep their pictures when
    // that number is unchanged.
    void setNames(const QString &names);
    void setTypes(const QString &types);
    void setTels(const QString &tels);

    // Replaces every contact; the new contacts have no pictures.
    void setInfo(const QString &names, const QString &types, const QString &tels);
    // Replaces every contact.  Lists of different lengths, or an empty one, are stored but
    // leave the rows on screen as they were.
    void setInfo(const QStringList &names, const QStringList &types, const QStringList &tels,
                 const QList<QPixmap> &pixmaps);
    // Adds one contact and rebuilds the list.
    void addInfo(const QString &name, const QString &type, const QString &tel, const QPixmap &pixmap);

    void setBgImage(const QPixmap &bgImage);
    void setBgColor(const QColor &bgColor);

    void setTelHighFontSize(int telHighFontSize);
    void setTelHighBgImage(const QPixmap &telHighBgImage);
    void setTelHighBgColor(const QColor &telHighBgColor);
    void setTelHighTextColor(const QColor &telHighTextColor);

    void setTelBannerBgColor(const QColor &telBannerBgColor);
    void setTelBannerTextColor(const QColor &telBannerTextColor);
    // Drawn only by headers in line mode, which the list does not use.
    void setTelBannerLineColor(const QColor &telBannerLineColor);

    void setTelLetterNormalColor(const QColor &telLetterNormalColor);
    void setTelLetterHighColor(const QColor &telLetterHighColor);

    void setTelButtonBgColor(const QColor &telButtonBgColor);
    void setTelButtonNameColor(const QColor &telButtonNameColor);
    void setTelButtonTypeColor(const QColor &telButtonTypeColor);

    void setTelPanelNormalColor(const QColor &telPanelNormalColor);
    void setTelPanelHighColor(const QColor &telPanelHighColor);

Q_SIGNALS:
    void telClicked(const QString &name, const QString &type, const QString &tel);
};

#endif // TELWIDGET_H
