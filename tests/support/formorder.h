#ifndef ZEBTEST_FORMORDER_H
#define ZEBTEST_FORMORDER_H

// A control's trip through a form without a file: the edits a user makes in Designer's property
// editor, the properties a form saved from it holds, and a fresh control given them in the order
// a form loader sets them.

#include "zebtest.h"

#include <QByteArray>

class QObject;

namespace ZebTest {

// Makes `edits` on `control` one at a time, as the property editor does, and returns what a
// form saved from it holds: every property that an edit set or moved (a partner end, a value
// pulled into a new range), with its final value, in the order the control declares them, which
// is the order QUiLoader and uic set numbers, colours and flags in.
Settings formAfterEdits(QObject *control, const Settings &edits);

// Sets `form` on `control` in its order, as a form loader does.
void loadForm(QObject *control, const Settings &form);

// The control's own properties (not QWidget's) that differ between `shown` and `loaded`, one
// line each with both values; empty when all agree.
QByteArray propertyDifferences(const QObject *shown, const QObject *loaded);

// Makes `edits` on `edited`, loads the form they leave into `loaded` (a fresh control of the
// same class) and returns propertyDifferences(edited, loaded): empty when the form gives back
// what the edits showed.
QByteArray formTrip(QObject *edited, QObject *loaded, const Settings &edits);

} // namespace ZebTest

#endif // ZEBTEST_FORMORDER_H
