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
// pulled into a new range) among those the plugin follows (FormProperties::followed), with its
// final value, in the order the control declares them, which is the order QUiLoader and uic set
// numbers, colours and flags in.
Settings formAfterEdits(QObject *control, const Settings &edits);

// Sets `form` on `control` in its order, as a form loader does.
void loadForm(QObject *control, const Settings &form);

// The properties a form must give back (FormProperties::followed) that differ between `shown`
// and `loaded`, one line each with both values; empty when all agree.
QByteArray propertyDifferences(const QObject *shown, const QObject *loaded);

} // namespace ZebTest

#endif // ZEBTEST_FORMORDER_H
