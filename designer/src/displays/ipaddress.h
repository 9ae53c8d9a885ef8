#ifndef IPADDRESS_H
#define IPADDRESS_H

#include "zebwidgets_global.h"

#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;

// An entry field for a dotted IPv4 address: four number fields separated by dots inside one
// bordered frame that looks like a single field.  Each field takes a number from 0 to 255;
// typing a complete three-digit number or a dot moves on to the next field, Backspace in a
// field of at most one character moves back.  `ip` follows the fields on every keystroke.
//
// Only typing moves the keyboard focus: setting the address from code leaves it where it is.
class ZEBWIDGETS_EXPORT IPAddress : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(QString ip READ getIP WRITE setIP)

public:
    explicit IPAddress(QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QLabel *labDot1;
    QLabel *labDot2;
    QLabel *labDot3;
    QLineEdit *txtIP1;
    QLineEdit *txtIP2;
    QLineEdit *txtIP3;
    QLineEdit *txtIP4;
    QFrame *frame;

    QString ip;
    QString bgColor;
    QString borderColor;
    int borderRadius;

    bool isField(QObject *object) const;
    void initStyle();
    QString inkRules() const;

private Q_SLOTS:
    void textChanged(const QString &text);
    void textEdited(const QString &text);

public:
    // The address as the fields stand: possibly empty or incomplete ("192.168..").
    QString getIP() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // Takes four numbers from 0 to 255 of one to three digits (leading zeros allowed, and
    // shown) separated by dots; any other text is ignored.
    void setIP(const QString &ip);
    // Code that uic generates calls set<Property>(): the same setters under the property's name.
    void setIp(const QString &ip) { setIP(ip); }
    // Empties the four fields and gives the keyboard focus to the first.
    void clear();

    // The look of the field, as style-sheet colours and a radius in pixels; each rebuilds
    // the style sheet.
    void setBgColor(const QString &bgColor);
    void setBorderColor(const QString &borderColor);
    void setBorderRadius(int borderRadius);
};

#endif // IPADDRESS_H
