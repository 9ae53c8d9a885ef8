#ifndef ZEB_FONTFOLLOWER_H
#define ZEB_FONTFOLLOWER_H

class QMetaObject;
class QWidget;

// Brings the library's controls to a new application font, once per change, for the whole
// application.
//
// Qt passes the application's font down from each window but leaves a widget with a style
// sheet, and everything inside it, at the font it was made with; the controls put style
// sheets on their own parts (an editor, buttons, labels, a viewport), which would keep the
// old family and size beside a part made after the change.  Those parts take the font a
// widget made after the change gets, parents first: the styled widgets inside the library's
// controls, a control itself included, and no others.  The application's widgets are the
// application's to change, those that a container of the library holds among them, and its
// windows hear of the change from Qt alone.  Every widget whose pictures are kept (see
// CacheWatch) has them drawn again.
class FontFollower
{
public:
    // The library's own controls are known by their classes, a class derived from one of them
    // included: `meta` is one, a container (which holds the application's widgets) if
    // `container`.  Registered when the application starts, before its font can change.
    static void ownClass(const QMetaObject *meta, bool container = false);

    // The application's font changed: the library's kept pictures and styled parts are brought
    // up to date, in every window.  Called once per change, when the change is heard.
    static void applicationFontChanged();

private:
    enum class Owner { Application, Control, Container };

    // Whose `widget` is, told by its class.
    static Owner ownerOf(const QWidget *widget);
    static void follow(QWidget *widget, bool inControl);
};

#endif // ZEB_FONTFOLLOWER_H
