#ifndef ZEBTEST_FORMCASES_H
#define ZEBTEST_FORMCASES_H

// Forms as users make them, one case each, read by both trips a form takes in the tests: the
// one through Designer's own form editor, a saved file and the three loaders (tests/forms), and
// the one in this process that replays the plugin's rule of what a form holds (formorder.h).

#include "zebtest.h"

#include <QByteArray>
#include <QList>

namespace ZebTest {

// A control of `className` edited in the property editor with `edits`, in their order; after
// them it shows `shown` (a few of its properties), and a form saved from it holds `moved`,
// properties the edits moved without editing them.
struct FormCase {
    QByteArray name;
    QByteArray className;
    Settings edits;
    Settings shown;
    QList<QByteArray> moved;
};

const QList<FormCase> &formCases();

} // namespace ZebTest

#endif // ZEBTEST_FORMCASES_H
